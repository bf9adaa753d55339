#include "PrefsTextCtrl.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdlib>

CPrefsTextCtrl::CPrefsTextCtrl(QWidget* parent) : CPrefsLabelRow(parent)
{
    setObjectName(QStringLiteral("PrefsTextCtrl"));
    std::vector<QWidget*> editors;
    for (QLineEdit*& box : m_boxes) {
        box = new QLineEdit(this);
        box->setAlignment(Qt::AlignRight);
        editors.push_back(box);
    }
    PlaceEditors(editors, 17);
}

void CPrefsTextCtrl::SetValues(const std::array<int, kLevelCount>& values)
{
    for (int level = 0; level < kLevelCount; ++level)
        m_boxes[level]->setText(QString::number(values[level]));
}

int CPrefsTextCtrl::GetValue(int level) const
{
    // A number past what the settings hold is held at their limit, never
    // wrapped round into another.
    const long long typed = std::strtoll(m_boxes[level]->text().toLatin1().constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(typed, INT_MIN, INT_MAX));
}
