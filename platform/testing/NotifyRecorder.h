#pragma once
// A notification receiver that keeps the codes it is sent, in order.

#include "AppNotifyReceiver.h"

#include <algorithm>
#include <vector>

class NotifyRecorder : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void*) override
    {
        codes.push_back(code);
        return 0;
    }
    int Count(int code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }

    std::vector<int> codes;
};
