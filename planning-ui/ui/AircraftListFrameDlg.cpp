/*
 * Sets the aircraft list page above a Close button, which carries the OK id and goes through OnOK.
 */
#include "AircraftListFrameDlg.h"

#include "AircraftListDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CAircraftListFrameDlg::CAircraftListFrameDlg(CAircraftProfiles& profiles, std::string documentsFolder,
                                             QWidget* parent)
    : CDialog(0, "Aircraft", parent), m_pPage(new CAircraftListDlg(profiles, std::move(documentsFolder), this))
{
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDOK);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPage);
    layout->addLayout(buttons);
    resize(520, 360);
}

void CAircraftListFrameDlg::OnInitDialog()
{
    // The page's own OnInitDialog is protected, so the frame runs the same two public steps, the
    // list first because the buttons depend on its rows and selection.
    m_pPage->FillList();
    m_pPage->UpdateButtons();
}
