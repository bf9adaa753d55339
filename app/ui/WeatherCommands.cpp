/*
 * Opens the weather dialogs, either for a menu command or directly at a given TFR or map point.
 * OnCommand picks the dialog by id and RunModal builds it over the parent window with the
 * program's current global data, returning when the user closes it.
 */
#include "WeatherCommands.h"

#include "AllPrefs.h"
#include "AppGlobals.h"
#include "DisplayMapPrefs.h"
#include "MetarListDlg.h"
#include "QzEngineApp.h"
#include "TFRDlg.h"
#include "WinApp.h"
#include "WindAltitudeDlg.h"
#include "WindListDlg.h"
#include "XMAdvisoryDlg.h"
#include "XMStatusMainDlg.h"

namespace {

std::time_t TFRDownloadTime()
{
    // The cast gives null for a missing application as well as for one of another type; both yield
    // a time of 0.
    const auto* app = dynamic_cast<const CQzEngineApp*>(CWinApp::GetApp());
    return app ? app->GetTFRDownloadTime() : 0;
}

} // namespace

bool CWeatherCommands::HasCommand(UINT id) const
{
    // Keep these ids in step with the cases in OnCommand.
    switch (id) {
    case kWindAltitudeCommand:
    case kTFRListCommand:
    case kMetarsCommand:
    case kWindsCommand:
    case kWeatherStatusCommand:
    case kSigmetsCommand:
    case kAirmetsCommand:
        return true;
    default:
        return false;
    }
}

bool CWeatherCommands::OnCommand(UINT id)
{
    switch (id) {
    case kWindAltitudeCommand:
        // Before the preferences exist, the dialog is given a null pointer.
        return RunModal<CWindAltitudeDlg>(theAllPrefs ? theAllPrefs->GetDisplayMapPrefs()->GetDuatsMapPrefs() : nullptr);
    case kTFRListCommand:
        return RunModal<CTFRDlg>(g_pTFRList, TFRDownloadTime());
    case kMetarsCommand:
        return RunModal<CMetarListDlg>(g_pMetars);
    case kWindsCommand:
        return RunModal<CWindListDlg>(g_pWinds);
    case kWeatherStatusCommand:
        return RunModal<CXMStatusMainDlg>(g_pXMStore);
    case kSigmetsCommand:
        return RunModal<CXMSigmetDlg>(g_pXMStore);
    case kAirmetsCommand:
        return RunModal<CXMAirmetDlg>(g_pXMStore);
    default:
        return false;
    }
}

void CWeatherCommands::ShowTfr(int index)
{
    CTFRDlg dialog(g_pTFRList, TFRDownloadTime(), m_pParent);
    // Set before DoModal, which does not return until the dialog is closed.
    dialog.SetSelection(index);
    dialog.DoModal();
}

void CWeatherCommands::ShowMetarsAround(const CChartPoint& centre)
{
    CMetarListDlg dialog(g_pMetars, m_pParent);
    dialog.SetCenter(centre);
    dialog.DoModal();
}
