/*
 * Edits two save switches and the data folder of the satellite-weather receiver preferences.
 * Values go from the preferences into the rows on building and loading, and each edit is stored at
 * once, the folder after its ending has been completed and its existence tested.
 */
#include "PropertySheetXMLinkConfig.h"

#include "AllPrefs.h"
#include "SettingsPrompt.h"
#include "XMPrefs.h"

// The folder test must hold a callable, because calling an empty std::function throws.
CPropertySheetXMLinkConfig::CPropertySheetXMLinkConfig(CAllPrefs& prefs, ISettingsPrompt& prompt,
                                                       FolderTest isFolder)
    : CPropertySheetGroup("Baron Weather Configuration", kId, prefs, prompt), m_isFolder(std::move(isFolder))
{
    const CXMPrefs& xm = *prefs.GetXMPrefs();
    AddOnOffRow("X01", xm.GetSaveX01(), "Enable X01. Needed for Mapcrate Pro.", kSaveX01Row);
    AddOnOffRow("X02", xm.GetSaveX02(), "Enable X02. Needed for WxWorx on Wings.", kSaveX02Row);
    AddFolderRow("DozodUred Data Folder", xm.GetDataPath(), "DozodUred Data Path", kDataFolderRow);
}

void CPropertySheetXMLinkConfig::LoadValues()
{
    const CXMPrefs& xm = *m_prefs.GetXMPrefs();
    Row(kSaveX01Row)->SetOnOffValue(xm.GetSaveX01());
    Row(kSaveX02Row)->SetOnOffValue(xm.GetSaveX02());
    // The folder row is not a CMFCPropertyGridPropertyEx, so it is reached through FindRow and the
    // base class. For the same reason ApplyProperty uses AsRow only for the On/Off rows.
    FindRow(kDataFolderRow)->SetValue(xm.GetDataPath());
}

void CPropertySheetXMLinkConfig::ApplyProperty(CMFCPropertyGridProperty& row)
{
    CXMPrefs& xm = *m_prefs.GetXMPrefs();
    switch (row.GetData()) {
    case kSaveX01Row:
        xm.SetSaveX01(AsRow(row).GetOnOffValue());
        break;
    case kSaveX02Row:
        xm.SetSaveX02(AsRow(row).GetOnOffValue());
        break;
    case kDataFolderRow: {
        // The receiver program wants the folder with its closing separator,
        // of the kind the path already uses; a folder that is not there yet
        // is kept, after a warning.
        std::string folder = std::get<std::string>(row.GetValue());
        // C:\Data gains a backslash and /srv/data a slash; a path with no separator at all also
        // gets a slash. An empty path stays empty.
        if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
            folder += folder.find('\\') != std::string::npos ? '\\' : '/';
        if (!m_isFolder(folder))
            m_prompt.Warn("The specified directory is not valid.  Please check for any misspellings and try again.");
        xm.SetDataPath(folder);
        break;
    }
    default:
        break;
    }
}
