#include "SimulationClock.h"

#include "Types.h"

std::time_t CSimulationClock::Now() const
{
    return std::time(nullptr);
}

void CSimulationClock::Pause(int milliseconds) const
{
    Sleep(static_cast<DWORD>(milliseconds));
}

int CSimulationClock::LocalSecondsOfDay(std::time_t moment)
{
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return 0;
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

const CSimulationClock& CSimulationClock::System()
{
    static const CSimulationClock clock;
    return clock;
}
