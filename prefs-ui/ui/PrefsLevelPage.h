#pragma once
// The common frame of the Navigation and Airspace pages: a header per zoom
// level and one row per setting, each row showing the setting's value at
// every level of the map's level list.

#include "MapPrefs.h"
#include "PrefsPage.h"

#include <QStringList>

#include <vector>

class CMapPrefsList;
class CPrefsCtrl;
class CPrefsDropListCtrl;
class CPrefsTextCtrl;

class CPrefsLevelPage : public CPrefsPage {
public:
    enum class RowKind { Flag, Number, Choice, Heading };
    struct SRow {
        const char* label;
        RowKind kind;
        bool heading;
        int SMapLevelLayers::*field;   // null for a heading
        int bit;                       // the bit of the field a flag row shows; -1 for the whole field
        QStringList choices;
        int advance;                   // pixels to the next row
        int minimum = 0;               // the range a number row takes
        int maximum = 0;
    };

    // reset: the level list's reset of the page's settings.
    using Reset = void (CMapPrefsList::*)();

    void LoadValues() override;
    bool ApplyValues() override;
    void ResetToDefaults() override;

protected:
    CPrefsLevelPage(CMapPrefsList& levels, int highlightedLevel, std::vector<SRow> rows, Reset reset, QWidget* parent);

private:
    struct SRowWidgets {
        CPrefsCtrl* flag = nullptr;
        CPrefsTextCtrl* number = nullptr;
        CPrefsDropListCtrl* choice = nullptr;
    };

    CMapPrefsList& m_levels;
    Reset m_reset;
    std::vector<SRow> m_rows;
    std::vector<SRowWidgets> m_widgets;
};
