/*
 * Turns a table of row descriptions into label rows with one editor per zoom level, and moves
 * values between those editors and the level list. The constructor makes one widget set for each
 * row in table order, so m_rows[i] and m_widgets[i] belong together in the later passes. Loading
 * and applying reach the settings through each row's member pointer; applying checks the number
 * rows before it writes anything. Levels count from 1 in the list but from 0 in the rows' arrays.
 */
#include "PrefsLevelPage.h"

#include "MapPrefsList.h"
#include "PrefsCtrl.h"
#include "PrefsDropListCtrl.h"
#include "PrefsTextCtrl.h"
#include "WinApp.h"

#include <QLabel>

#include <string>

namespace {

constexpr int kLevels = CPrefsCtrl::kLevelCount;

// With bit -1 the whole field is the value; otherwise one bit of it, as 0 or 1. A field of 6 gives
// (6 >> 2) & 1 = 1 for bit 2 and 0 for bit 0.
int FieldValue(const SMapLevelLayers& layers, const CPrefsLevelPage::SRow& row)
{
    const int value = layers.*row.field;
    return row.bit < 0 ? value : (value >> row.bit) & 1;
}

} // namespace

CPrefsLevelPage::CPrefsLevelPage(CMapPrefsList& levels, int highlightedLevel, std::vector<SRow> rows, Reset reset,
                                 QWidget* parent)
    : CPrefsPage(parent), m_levels(levels), m_reset(reset), m_rows(std::move(rows))
{
    for (int level = 1; level <= kLevels; ++level) {
        auto* header = new QLabel(QStringLiteral("Level %1").arg(level), this);
        // Levels 1 to 7 are named 1027 to 1033; level 8 falls outside that run and is named 1095.
        header->setObjectName(QString::number(level < kLevels ? 1026 + level : 1095));
        // Small enough that "Level 8" in bold fits its 45-pixel column.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        font.setBold(level == highlightedLevel);
        header->setFont(font);
        header->setAlignment(Qt::AlignCenter);
        header->setGeometry(150 + 46 * (level - 1), 6, 46, 14);
    }
    // The loop reads m_rows because the rows parameter has already been moved from.
    int y = 20;
    for (const SRow& row : m_rows) {
        SRowWidgets widgets;
        QWidget* made = nullptr;
        int rowHeight = 16;
        switch (row.kind) {
        case RowKind::Flag:
        case RowKind::Heading:
            widgets.flag = new CPrefsCtrl(this);
            widgets.flag->SetRow(QString::fromLatin1(row.label), row.heading, highlightedLevel,
                                 row.kind == RowKind::Flag);
            made = widgets.flag;
            break;
        case RowKind::Number:
            widgets.number = new CPrefsTextCtrl(this);
            widgets.number->SetRow(QString::fromLatin1(row.label), row.heading);
            widgets.number->SetRange(row.minimum, row.maximum);
            made = widgets.number;
            rowHeight = 17;
            break;
        case RowKind::Choice:
            widgets.choice = new CPrefsDropListCtrl(row.choices, this);
            widgets.choice->SetRow(QString::fromLatin1(row.label), row.heading);
            made = widgets.choice;
            rowHeight = 21;
            break;
        }
        // The row's advance, not its height, decides where the next row starts: a flag row is 16
        // pixels high, so an advance of 24 leaves a gap of 8 below it.
        made->setGeometry(10, y, 509, rowHeight);
        y += row.advance;
        m_widgets.push_back(widgets);
    }
    setMinimumSize(530, y + 30);
}

void CPrefsLevelPage::LoadValues()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const SRow& row = m_rows[i];
        if (!row.field)
            continue;
        // Starts at zero, so a level without preferences in the list shows 0 in this row.
        std::array<int, kLevels> values{};
        for (int level = 1; level <= kLevels; ++level)
            if (const CMapPrefs* prefs = m_levels.GetLevelPrefs(level))
                values[level - 1] = FieldValue(prefs->GetLayers(), row);
        if (m_widgets[i].flag)
            m_widgets[i].flag->SetLevels(values);
        else if (m_widgets[i].number)
            m_widgets[i].number->SetValues(values);
        else if (m_widgets[i].choice)
            m_widgets[i].choice->SetSelections(values);
    }
}

bool CPrefsLevelPage::ApplyValues()
{
    // A number outside its row's range keeps every level as it was.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_widgets[i].number && m_widgets[i].number->FocusFirstOutOfRange() >= 0) {
            AfxMessageBox(std::string(m_rows[i].label) + " must be a number from " + std::to_string(m_rows[i].minimum) +
                              " to " + std::to_string(m_rows[i].maximum) + ".",
                          MB_ICONWARNING);
            return false;
        }
    for (int level = 1; level <= kLevels; ++level) {
        CMapPrefs* prefs = m_levels.GetLevelPrefs(level);
        if (!prefs)
            continue;
        SMapLevelLayers& layers = prefs->GetLayers();
        // Masks are built again from the page's bits alone.
        for (const SRow& row : m_rows)
            if (row.field && row.bit >= 0)
                layers.*row.field = 0;
        // This pass starts only after the masks are cleared. Rows may share a field, and clearing
        // it here would drop the bits that earlier rows have set: with bits 0 and 2 on, the field
        // grows from 0 to 1 and then to 5.
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const SRow& row = m_rows[i];
            const SRowWidgets& widgets = m_widgets[i];
            if (!row.field)
                continue;
            if (widgets.flag) {
                const int on = widgets.flag->GetLevels()[level - 1] ? 1 : 0;
                if (row.bit < 0)
                    layers.*row.field = on;
                else
                    layers.*row.field |= on << row.bit;
            } else if (widgets.number) {
                layers.*row.field = widgets.number->GetValue(level - 1);
            } else if (widgets.choice) {
                // A stored choice no list shows is kept rather than lost.
                if (const int choice = widgets.choice->GetSelection(level - 1); choice >= 0)
                    layers.*row.field = choice;
            }
        }
    }
    return true;
}

void CPrefsLevelPage::ResetToDefaults()
{
    (m_levels.*m_reset)();
    // The reset works on the level list and not on the widgets, so they are loaded again to show
    // the result.
    LoadValues();
}
