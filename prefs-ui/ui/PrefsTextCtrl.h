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

private:
    std::array<QLineEdit*, kLevelCount> m_boxes{};
};
