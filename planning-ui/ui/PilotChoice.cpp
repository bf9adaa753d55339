/*
 * Connects dialogs to the application's pilots and aircraft through its globals and application
 * object.
 */
#include "PilotChoice.h"

#include "AppGlobals.h"
#include "QzEngineApp.h"
#include "WinApp.h"

namespace {

CQzEngineApp* EngineApp()
{
    return dynamic_cast<CQzEngineApp*>(CWinApp::GetApp());
}

} // namespace

SPilotChoice AppPilotChoice()
{
    // The application is looked up at each call; without one, current gives null and choose does
    // nothing.
    return {g_pPilots,
            [] {
                CQzEngineApp* app = EngineApp();
                return app ? app->GetCurrentPilot() : nullptr;
            },
            [](CPilot* pilot) {
                if (CQzEngineApp* app = EngineApp())
                    app->SetCurrentPilot(pilot);
            }};
}

CAircraftList* AppAircraftList()
{
    return g_pAircraftList;
}
