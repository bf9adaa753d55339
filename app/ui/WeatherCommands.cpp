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
    const auto* app = dynamic_cast<const CQzEngineApp*>(CWinApp::GetApp());
    return app ? app->GetTFRDownloadTime() : 0;
}

} // namespace

bool CWeatherCommands::HasCommand(UINT id) const
{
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
    case kWindAltitudeCommand: {
        CWindAltitudeDlg dialog(theAllPrefs ? theAllPrefs->GetDisplayMapPrefs()->GetDuatsMapPrefs() : nullptr, m_pParent);
        dialog.DoModal();
        return true;
    }
    case kTFRListCommand: {
        CTFRDlg dialog(g_pTFRList, TFRDownloadTime(), m_pParent);
        dialog.DoModal();
        return true;
    }
    case kMetarsCommand: {
        CMetarListDlg dialog(g_pMetars, m_pParent);
        dialog.DoModal();
        return true;
    }
    case kWindsCommand: {
        CWindListDlg dialog(g_pWinds, m_pParent);
        dialog.DoModal();
        return true;
    }
    case kWeatherStatusCommand: {
        CXMStatusMainDlg dialog(g_pXMStore, m_pParent);
        dialog.DoModal();
        return true;
    }
    case kSigmetsCommand: {
        CXMSigmetDlg dialog(g_pXMStore, m_pParent);
        dialog.DoModal();
        return true;
    }
    case kAirmetsCommand: {
        CXMAirmetDlg dialog(g_pXMStore, m_pParent);
        dialog.DoModal();
        return true;
    }
    default:
        return false;
    }
}

void CWeatherCommands::ShowMetarsAround(const CChartPoint& centre)
{
    CMetarListDlg dialog(g_pMetars, m_pParent);
    dialog.SetCenter(centre);
    dialog.DoModal();
}
