#pragma once
// Receivers that one window passes application-wide events on to, in the
// order they were added (the view's panels, a split window's panes). A
// receiver may add or remove receivers while an event is under way: one
// removed is not called again, one added first sees the next event.

#include "AppNotifyReceiver.h"

#include <vector>

class CNotifyReceiverList {
public:
    // Adds at the end; null and receivers already present are ignored.
    void Add(CAppNotifyReceiver* receiver);
    void Remove(CAppNotifyReceiver* receiver);

    // Passes the event to every receiver; the result is the last one's, 0 when there is none.
    int NotifyAll(int code, void* data);

private:
    std::vector<CAppNotifyReceiver*> m_receivers;   // null: removed during an event
    int m_depth = 0;                                 // events under way
};
