#pragma once
// Shunter's application object: no main window; its start does the whole
// job (ShunterJob) and ends the program. The job runs on a worker thread
// while the main thread keeps the progress window alive.

#include "QzApp.h"

#include <functional>

class CShunterApp : public CQzApp {
public:
    // Lets the window system paint between the checks on the job; the
    // program without a window system has none.
    using Pump = std::function<void()>;
    void SetPump(Pump pump) { m_pump = std::move(pump); }

    // Runs the job and answers false, so no event loop follows.
    bool InitInstance() override;

private:
    Pump m_pump;
};
