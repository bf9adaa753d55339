#include "PrefsDropListCtrl.h"

#include <QAbstractItemView>
#include <QComboBox>

CPrefsDropListCtrl::CPrefsDropListCtrl(const QStringList& choices, QWidget* parent) : CPrefsLabelRow(parent)
{
    setObjectName(QStringLiteral("PrefsDropListCtrl"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    std::vector<QWidget*> editors;
    for (QComboBox*& list : m_lists) {
        list = new QComboBox(this);
        list->addItems(choices);
        list->setFont(font);
        // The level's column is narrow: a slim arrow leaves the chosen text
        // room to show whole while the list is closed.
        list->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 2px; }"
                                           " QComboBox::drop-down { width: 10px; }"));
        // The open list is as wide as its longest entry, whatever the column.
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 2 * list->view()->frameWidth());
        editors.push_back(list);
    }
    PlaceEditors(editors, 21);
}

void CPrefsDropListCtrl::SetSelections(const std::array<int, kLevelCount>& indexes)
{
    for (int level = 0; level < kLevelCount; ++level)
        m_lists[level]->setCurrentIndex(indexes[level] < m_lists[level]->count() ? indexes[level] : -1);
}

int CPrefsDropListCtrl::GetSelection(int level) const
{
    return m_lists[level]->currentIndex();
}
