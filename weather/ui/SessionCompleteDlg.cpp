/*
 * Stacks the answers and their notes in one column and ends with the result bound to the button
 * clicked. The constructor builds every control; OnInitDialog then only shows or hides them
 * according to the two setters.
 */
#include "SessionCompleteDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSessionCompleteDlg::CSessionCompleteDlg(QWidget* parent) : CDialog(kTemplateId, "Session Complete", parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Session Complete. Use the scroll bars on the side of the terminal window "
                                           "to read the session text."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    AddButton(IDOK, "Text Briefing", kTextBriefingResult);
    auto* duatsNote = new QLabel(QStringLiteral("View recently received DUATS data on the DUATS tab."), this);
    SetControlId(duatsNote, kDuatsNoteId);
    layout->addWidget(duatsNote);
    AddButton(kPlanningChartId, "Planning Chart", kPlanningChartResult);
    auto* planningNote = new QLabel(QStringLiteral("View new flight plan on the Chart tab."), this);
    SetControlId(planningNote, kPlanningNoteId);
    layout->addWidget(planningNote);
    AddButton(kCloseId, "Close", kCloseResult);
    AddButton(IDCANCEL, "Cancel", IDCANCEL);
    GetDlgItem(IDCANCEL)->hide();
}

// Appends to the dialog's layout, which must therefore exist before the first call. The result is
// separate from the control id: the planning button has id 1067 but ends the dialog with 0.
void CSessionCompleteDlg::AddButton(int id, const char* text, int result)
{
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    SetControlId(button, id);
    connect(button, &QPushButton::clicked, this, [this, result] { EndDialog(result); });
    layout()->addWidget(button);
}

void CSessionCompleteDlg::OnInitDialog()
{
    // The setters are read only here, so they must be called before this runs. Only exactly 1
    // hides the choice; any other value shows it. Each note follows its button.
    const bool hide = m_nHidePlanning == 1;
    GetDlgItem(kPlanningChartId)->setVisible(!hide);
    GetDlgItem(kPlanningNoteId)->setVisible(!hide);
    GetDlgItem(IDOK)->setVisible(m_bHasBriefing);
    GetDlgItem(kDuatsNoteId)->setVisible(m_bHasBriefing);
}
