#pragma once
// A receiver of application-wide events (the application itself, the main
// view, panes, the main frame and the windows they pass events on to).

class CAppNotifyReceiver {
public:
    virtual ~CAppNotifyReceiver() = default;

    // Acts on the codes this receiver knows and answers them; every other code
    // is ignored and answers 0. The data pointer is lent for the call only.
    virtual int OnAppNotify(int code, void* data);
};
