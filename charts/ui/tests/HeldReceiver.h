#pragma once
// A running receiver with a fix whose place and course the test writes; it
// runs no thread.

#include "GPSReceiver.h"

class CHeldReceiver : public CGPSReceiver {
public:
    CHeldReceiver()
    {
        SetRunning(true);
        SetPositionValid(true);
    }

protected:
    void Run() override {}
};
