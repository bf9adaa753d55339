/*
 * Builds a settings row with one drop-down list per zoom level, all offering the same choices, and
 * moves selections in and out by index.
 */
#include "PrefsDropListCtrl.h"

#include "NarrowChoiceBox.h"

CPrefsDropListCtrl::CPrefsDropListCtrl(const QStringList& choices, QWidget* parent) : CPrefsLabelRow(parent)
{
    setObjectName(QStringLiteral("PrefsDropListCtrl"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    std::vector<QWidget*> editors;
    // Taken by reference so that each new list is stored in the member array.
    for (QComboBox*& list : m_lists) {
        // The level's column is narrow.
        list = new CNarrowChoiceBox(choices, this);
        list->setFont(font);
        editors.push_back(list);
    }
    PlaceEditors(editors, 21);
}

void CPrefsDropListCtrl::SetSelections(const std::array<int, kLevelCount>& indexes)
{
    // An index past the choices, such as 5 among four, clears the list; GetSelection then returns
    // -1.
    for (int level = 0; level < kLevelCount; ++level)
        m_lists[level]->setCurrentIndex(indexes[level] < m_lists[level]->count() ? indexes[level] : -1);
}

int CPrefsDropListCtrl::GetSelection(int level) const
{
    return m_lists[level]->currentIndex();
}
