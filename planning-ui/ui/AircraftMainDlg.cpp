/*
 * Edits a profile through a working copy shared by the five tab pages. OnInitDialog fills the copy
 * before it builds the pages on it; OnOK collects the two form pages, saves the file and only then
 * changes the profile itself.
 */
#include "AircraftMainDlg.h"

#include "Aircraft.h"
#include "AircraftArmDlg.h"
#include "AircraftCheckListDlg.h"
#include "AircraftEnv.h"
#include "AircraftGeneralDlg.h"
#include "AircraftPerformanceDlg.h"
#include "WinApp.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QVBoxLayout>

CAircraftMainDlg::CAircraftMainDlg(QWidget* parent)
    : CDialog(kTemplateId, "Edit Aircraft", parent), m_pWorkingCopy(std::make_unique<CAircraft>()),
      m_pTabs(new QTabWidget(this))
{
    SetControlId(m_pTabs, kTabsId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(MakeOkCancelRow());
}

CAircraftMainDlg::~CAircraftMainDlg() = default;

void CAircraftMainDlg::OnInitDialog()
{
    // SetAircraft must have been called by now, as the profile is read without a check. The file
    // path comes along with the copy and is used below and on saving.
    m_pWorkingCopy->CopyFrom(*m_pAircraft);
    CAircraft* copy = m_pWorkingCopy.get();
    m_pGeneral = new CAircraftGeneralDlg(copy, m_pTabs);
    m_pPerformance = new CAircraftPerformanceDlg(copy, m_pTabs);
    // The order must match the captions below, which are paired with the pages by index.
    CAircraftEditorPage* const pages[] = {m_pGeneral, m_pPerformance, new CAircraftArmDlg(copy, m_pTabs),
                                    new CAircraftEnv(copy, m_pTabs), new CAircraftCheckListDlg(copy, m_pTabs)};
    const char* const captions[] = {"General", "Performance", "Moment Arms", "CG Envelope", "Check Lists"};
    for (int tab = 0; tab < 5; ++tab) {
        pages[tab]->InitPage();
        m_pTabs->addTab(pages[tab], QString::fromLatin1(captions[tab]));
    }
    // A new profile's file does not exist yet: the caption stays plain.
    const QFileInfo file(QString::fromStdString(copy->GetFilePath()));
    if (file.isFile() && file.isReadable())
        setWindowTitle(QStringLiteral("Edit Aircraft - ") + file.fileName());
}

void CAircraftMainDlg::OnOK()
{
    // Both pages are stored before either result is tested, so a failure on the first does not
    // skip the second.
    const int general = m_pGeneral->SaveToAircraft();
    const int performance = m_pPerformance->SaveToAircraft();
    if (!general || !performance)
        return;
    // Written from the copy first, so a file that cannot be written leaves
    // the profile as it was and the editor open.
    if (!m_pWorkingCopy->Save()) {
        AfxMessageBox(kSaveFailed + m_pWorkingCopy->GetFilePath(), MB_ICONWARNING);
        return;
    }
    m_pAircraft->CopyFrom(*m_pWorkingCopy);
    EndDialog(IDOK);
}
