#pragma once
// A notification receiver that keeps the codes it is sent, in order.

#include "AppNotifyReceiver.h"

#include <vector>

class NotifyRecorder : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void*) override
    {
        codes.push_back(code);
        return 0;
    }
    std::vector<int> codes;
};
