/*
 * Shows one int per level as text and reads it back clamped, with a range check for the page to
 * run before it saves. The validator restrains typing only, not setText, which is why a loaded
 * number can still lie outside the range.
 */
#include "PrefsTextCtrl.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdlib>

CPrefsTextCtrl::CPrefsTextCtrl(QWidget* parent) : CPrefsLabelRow(parent)
{
    setObjectName(QStringLiteral("PrefsTextCtrl"));
    std::vector<QWidget*> editors;
    // Taken by reference to the pointer, so that the new boxes land in m_boxes itself.
    for (QLineEdit*& box : m_boxes) {
        box = new QLineEdit(this);
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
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
    // A typed 3000000000 comes back as 2147483647, where a plain cast would give -1294967296.
    return static_cast<int>(std::clamp<long long>(typed, INT_MIN, INT_MAX));
}

void CPrefsTextCtrl::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // setValidator takes no ownership, so each validator gets its box as parent and goes with it.
    for (QLineEdit* box : m_boxes)
        box->setValidator(new QIntValidator(minimum, maximum, box));
}

// An empty box reads as 0, so it passes when the range includes 0 and is reported when it does
// not.
int CPrefsTextCtrl::FocusFirstOutOfRange()
{
    for (int level = 0; level < kLevelCount; ++level) {
        const int value = GetValue(level);
        if (value < m_minimum || value > m_maximum) {
            m_boxes[level]->setFocus();
            m_boxes[level]->selectAll();
            return level;
        }
    }
    return -1;
}

bool CPrefsTextCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            box->selectAll();
            return true;
        }
    }
    return CPrefsLabelRow::eventFilter(watched, event);
}
