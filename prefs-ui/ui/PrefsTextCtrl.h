#pragma once
// A number row of the level pages: one edit box per zoom level.

#include "PrefsLabelRow.h"

#include <array>

class QLineEdit;

class CPrefsTextCtrl : public CPrefsLabelRow {
public:
    explicit CPrefsTextCtrl(QWidget* parent = nullptr);

    void SetValues(const std::array<int, kLevelCount>& values);
    // The box's leading signed number; 0 when it starts with none.
    int GetValue(int level) const;
    // The boxes take only digits that make a number from minimum to maximum.
    void SetRange(int minimum, int maximum);
    // The first level whose number lies outside the range (a stored one may),
    // with the focus put on its box; -1 when every level is inside.
    int FocusFirstOutOfRange();

protected:
    // Return or Enter in a box ends the edit of that box, not the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, kLevelCount> m_boxes{};
    int m_minimum = 0;
    int m_maximum = 0;
};
