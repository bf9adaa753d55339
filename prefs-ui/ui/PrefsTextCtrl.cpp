#include "PrefsTextCtrl.h"

#include <QLineEdit>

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
    return static_cast<int>(std::strtol(m_boxes[level]->text().toLatin1().constData(), nullptr, 10));
}
