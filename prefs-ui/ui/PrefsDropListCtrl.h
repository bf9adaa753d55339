#pragma once
// A choice row of the level pages: one drop-down list per zoom level.

#include "PrefsLabelRow.h"

#include <array>

class QComboBox;

class CPrefsDropListCtrl : public CPrefsLabelRow {
public:
    CPrefsDropListCtrl(const QStringList& choices, QWidget* parent = nullptr);

    // An index outside the choices leaves that level's list without a selection.
    void SetSelections(const std::array<int, kLevelCount>& indexes);
    // -1 when the level's list has no selection.
    int GetSelection(int level) const;

private:
    std::array<QComboBox*, kLevelCount> m_lists{};
};
