#include "AircraftPage.h"

#include "AircraftListDlg.h"

#include <QVBoxLayout>

CAircraftPage::CAircraftPage(CAircraftProfiles& profiles, const std::string& documentsFolder, QWidget* parent)
    : CPrefsPage(parent), m_pList(new CAircraftListDlg(profiles, documentsFolder, this))
{
    // The list dialog becomes a plain child window of the page.
    m_pList->setWindowFlags(Qt::Widget);
    m_pList->Create();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
}
