#include "PlainLanguageDlg.h"

#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "PlainLanguagePrefs.h"
#include "QtText.h"
#include "TripPlanner.h"
#include "WinApp.h"

#include <QLineEdit>
#include <QVBoxLayout>

CPlainLanguageDlg::CPlainLanguageDlg(CEntireRouteList& trip, CPlainLanguagePrefs* prefs, QWidget* parent)
    : CDialog(kTemplateId, "Plain Language Routing", parent), m_trip(trip), m_pPrefs(prefs),
      m_pRoute(new QLineEdit(this))
{
    SetControlId(m_pRoute, kRouteId);
    m_pRoute->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pRoute);
    layout->addWidget(MakeOkCancelRow());
}

void CPlainLanguageDlg::OnInitDialog()
{
    m_pRoute->setText(m_pPrefs ? ToQString(m_pPrefs->GetText()) : QString());
}

void CPlainLanguageDlg::OnOK()
{
    // Without the airways a typed route would lose its airway legs: the
    // pilot is told, and the text stays for OK once they are in.
    if (!theAirwayList.load()) {
        AfxMessageBox(CTripPlanner::kAirwaysNotLoaded, MB_ICONWARNING);
        m_pRoute->setFocus();
        return;
    }
    const std::string text = FromQString(m_pRoute->text());
    if (m_pPrefs)
        m_pPrefs->SetText(text);
    if (!CTripPlanner::HasRouteWords(text)) {
        AfxMessageBox(CTripPlanner::kNeedRouteText, MB_ICONWARNING);
        m_pRoute->setFocus();
        return;
    }
    const std::vector<std::string> unused = CTripPlanner::PlanFromText(m_trip, text, g_pUserWaypoints);
    if (!unused.empty()) {
        // The pilot corrects the text; the trip stays as it was.
        AfxMessageBox(CTripPlanner::DescribeUnusedWords(unused), MB_ICONWARNING);
        m_pRoute->setFocus();
        return;
    }
    if (IApplication* app = AfxGetApp()) {
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
        app->Notify(NOTIFY_ROUTE_PLANNED, nullptr);
    }
    EndDialog(IDOK);
}
