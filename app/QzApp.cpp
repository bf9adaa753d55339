/*
 * Owns the global folder set, which InitCommon builds and the destructor deletes.
 */
#include "QzApp.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"

CQzApp::~CQzApp()
{
    delete g_pAppPaths;
    g_pAppPaths = nullptr;
}

CQzApp* CQzApp::GetApp()
{
    // The cast gives null both when no application runs and when the running one is not a CQzApp.
    return dynamic_cast<CQzApp*>(CWinApp::GetApp());
}

bool CQzApp::InitCommon(const std::string& programFileName)
{
    delete g_pAppPaths;
    g_pAppPaths = new CAppDataPaths(programFileName);
    return true;
}
