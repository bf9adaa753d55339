#pragma once
// "Baron Weather Configuration": what the satellite-weather receiver program
// saves and where its data lies. The receiver's own settings file follows
// only when the preferences dialog's OK writes it.

#include "PropertySheetGroup.h"

#include <functional>

class CPropertySheetXMLinkConfig : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 16;
    static constexpr unsigned kSaveX01Row = 17, kSaveX02Row = 18, kDataFolderRow = 19;
    // Whether a path names an existing folder.
    using FolderTest = std::function<bool(const std::string& path)>;

    CPropertySheetXMLinkConfig(CAllPrefs& prefs, ISettingsPrompt& prompt, FolderTest isFolder);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    // Nothing of the receiver's settings has a default here: only reloads.
    void RestoreDefaults() override { LoadValues(); }

private:
    FolderTest m_isFolder;
};
