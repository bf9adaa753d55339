#pragma once
// A settings group of the property grid: a group row that builds its rows
// from the preferences it is given, writes each edited row straight back into
// them, reloads its rows from them and restores their defaults.

#include "MFCPropertyGridPropertyEx.h"

class CAllPrefs;
class ISettingsPrompt;

class CPropertySheetGroup : public CMFCPropertyGridPropertyEx {
public:
    CPropertySheetGroup(const std::string& name, unsigned id, CAllPrefs& prefs, ISettingsPrompt& prompt)
        : CMFCPropertyGridPropertyEx(name, id), m_prefs(prefs), m_prompt(prompt)
    {
    }

    // The preferences into the rows, with the rows' enabled states.
    virtual void LoadValues() = 0;
    // A changed row of this group into the preferences.
    virtual void ApplyProperty(CMFCPropertyGridProperty& row) = 0;
    virtual void RestoreDefaults() = 0;

    // The row of the id at any depth below the group; null when it has none.
    CMFCPropertyGridProperty* FindRow(unsigned id) const;
    // The same for a row the group built with its own factories (every row
    // but a folder row).
    CMFCPropertyGridPropertyEx* Row(unsigned id) const { return static_cast<CMFCPropertyGridPropertyEx*>(FindRow(id)); }
    static CMFCPropertyGridPropertyEx& AsRow(CMFCPropertyGridProperty& row)
    {
        return static_cast<CMFCPropertyGridPropertyEx&>(row);
    }

protected:
    // The number typed into the row, held to least..most: past an end the
    // row goes back to that end, after the end's warning when it has one.
    // The row then shows the number to store, so the page never shows a
    // value the preferences do not keep.
    int HoldToRange(CMFCPropertyGridPropertyEx& row, int least, int most, const std::string& belowLeast,
                    const std::string& aboveMost);

    CAllPrefs& m_prefs;
    ISettingsPrompt& m_prompt;
};
