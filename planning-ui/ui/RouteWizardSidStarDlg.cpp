/*
 * Builds one child line per trip leg and has each line pass its choices to its leg. Prepare must
 * run before each Apply, because Apply removes the lines and a second call would find none.
 */
#include "RouteWizardSidStarDlg.h"

#include "EntireRouteList.h"
#include "RouteWizardLegLineWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CRouteWizardSidStarDlg::CRouteWizardSidStarDlg(CEntireRouteList& trip, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_trip(trip), m_pLinesLayout(new QVBoxLayout)
{
    setWindowFlags(Qt::Widget);
    auto* headers = new QHBoxLayout;
    const std::pair<const char*, int> kHeaders[] = {{"Leg", 2}, {"Auto Router", 2}, {"Altitude", 1}, {"SID", 2},
                                                    {"STAR", 2}};
    for (const auto& [text, stretch] : kHeaders)
        headers->addWidget(new QLabel(QString::fromLatin1(text), this), stretch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(headers);
    layout->addLayout(m_pLinesLayout);
    layout->addStretch();
}

void CRouteWizardSidStarDlg::DeleteLines()
{
    // Deleting a child widget also takes it out of its parent and layout, so just the vector is
    // left to clear.
    for (CRouteWizardLegLineWnd* line : m_lines)
        delete line;
    m_lines.clear();
}

void CRouteWizardSidStarDlg::Prepare()
{
    DeleteLines();
    for (int i = 0; i < m_trip.GetSize(); ++i) {
        // The line keeps a reference to the leg, so the leg must outlive it.
        auto* line = new CRouteWizardLegLineWnd(*m_trip.GetLegAt(i), this);
        m_pLinesLayout->addWidget(line);
        line->show();
        m_lines.push_back(line);
    }
}

void CRouteWizardSidStarDlg::Apply()
{
    for (CRouteWizardLegLineWnd* line : m_lines)
        line->Apply();
    DeleteLines();
}
