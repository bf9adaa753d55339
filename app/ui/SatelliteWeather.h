#pragma once
// Weather/Start Baron Weather: starts the satellite weather's store and the
// thread that polls the receiver program's data folder, and stops both.
// Stopping waits for the poll in progress (up to one poll period).

#include "CommandTarget.h"

#include <memory>
#include <thread>

class CXMCurrent;
class CXMPrefs;
class CXMThread;

// The store as the maps, their weather layer and the cockpit's weather lists
// find it; null before the store goes.
void PublishXMStore(CXMCurrent* store);

class CSatelliteWeather : public CCommandTarget {
public:
    static constexpr UINT kStartStopCommand = 32864;

    // Without preferences the command is greyed.
    explicit CSatelliteWeather(const CXMPrefs* prefs);
    // The poll ends with the session.
    ~CSatelliteWeather() override;
    CSatelliteWeather(const CSatelliteWeather&) = delete;
    CSatelliteWeather& operator=(const CSatelliteWeather&) = delete;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    bool IsRunning() const { return m_pThread != nullptr; }
    // Whether the receiver's program has made the folder it saves its
    // products in.
    static bool IsReceiverThere(const CXMPrefs* prefs);
    // Tells the pilot, and starts nothing, when the receiver's product folder
    // is not there.
    void Start();
    void Stop();

private:
    const CXMPrefs* m_pPrefs;
    std::unique_ptr<CXMThread> m_pThread;
    std::thread m_worker;
};
