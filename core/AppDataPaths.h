#pragma once
// The program's folder set: where the program lives and where its settings,
// downloads, data and documents go, both as computed at start-up (the
// defaults) and as in force after the user's folder preferences. Built once at
// the start of the application, before the preferences are read.
//
// Installed layout: settings, downloads and data share the "Quazel" folder of
// the user's data folder; documents go to the "Quazel" folder of the user's
// documents folder. Portable layout (the marker file "Services/Quazel/local.txt"
// at the root of the working directory's volume): settings and data in "Data",
// documents in "Documents" beside the program; downloads stay in the user's
// data folder. Every path ends with a separator.
//
// QZ_DATA_ROOT, when set, names the data root of the run (scripts/run.sh
// points it at the sample data in data/): it becomes the data path and the
// data default path in either layout, and the preferences do not move it.

#include "CoreObject.h"

#include <string>
#include <vector>

// What the folder set learns of the system; tests hand in their own.
struct SAppFolderSources {
    std::string workingDirectory;
    std::string programFilePath;      // the running program file
    std::string volumeRoot;           // root of the working directory's volume
    std::string userDataFolder;       // the shell's application-data folder
    std::string userDocumentsFolder;  // the shell's personal documents folder
    std::string dataRoot;             // QZ_DATA_ROOT; empty when not set
    std::string homeFolder;           // the user's home folder; empty when unknown
    std::vector<std::string> otherHomes;  // the home folders of the machine's other accounts

    static SAppFolderSources FromSystem();
};

class CAppDataPaths : public CCoreObject {
public:
    // Builds the set from the system; programFileName is the main program's
    // file name, looked for in the working directory without regard to case.
    explicit CAppDataPaths(const std::string& programFileName);
    CAppDataPaths(const std::string& programFileName, const SAppFolderSources& sources);

    // Installed layout: the chosen data folder becomes the data and download
    // path, the chosen document folder the document path (empty values change
    // nothing). The portable layout and the default paths never change.
    void SetFromPrefs(const std::string& dataPath, const std::string& documentPath);
    // The same from the directory-location preferences (CDirectoryLocPrefs),
    // which live above the core and so are taken by their getters alone. A
    // stored folder that is not there with its parent, or lies in another
    // account's home (settings copied with a home to a new one keep the old
    // home's folders), is passed over: this home's default stands, rather
    // than writing the pilot's files into the old home.
    template <class DirectoryLocPrefs>
    void SetFromPrefs(const DirectoryLocPrefs& prefs)
    {
        SetFromPrefs(UsableStoredFolder(prefs.GetDataPath()), UsableStoredFolder(prefs.GetDocumentPath()));
    }
    // The folder when it or its parent is there and it lies outside every
    // other account's home; empty otherwise.
    std::string UsableStoredFolder(const std::string& folder) const;
    // Whether the folder lies in another account's home and not in this one.
    bool IsInAnotherHome(const std::string& folder) const;

    std::string GetAppPath() const { return m_strAppPath; }
    std::string GetSettingsPath() const { return m_strSettingsPath; }
    std::string GetDownloadPath() const { return m_strDownloadPath; }
    std::string GetDataPath() const { return m_strDataPath; }
    // Where the program writes what lives beside its data (the log, the
    // weather folders): the data path, except that a data root named by
    // QZ_DATA_ROOT is only read, and the download path takes its place.
    std::string GetWorkPath() const { return m_bDataRootFixed ? m_strDownloadPath : m_strDataPath; }
    std::string GetDataDefaultPath() const { return m_strDataDefaultPath; }
    // The default data folder of a run without QZ_DATA_ROOT: what the
    // preferences keep as the pilot's data folder while a named root is used.
    std::string GetOrdinaryDataDefaultPath() const { return m_strOrdinaryDataDefaultPath; }
    std::string GetDocumentPath() const { return m_strDocumentPath; }
    std::string GetDocumentDefaultPath() const { return m_strDocumentDefaultPath; }
    bool IsPortable() const { return m_bPortable; }
    // True when QZ_DATA_ROOT named the data root for this run: it is only
    // read, never moved into or out of.
    bool IsDataRootFixed() const { return m_bDataRootFixed; }

private:
    std::string m_strAppPath;
    std::string m_strSettingsPath;
    std::string m_strDownloadPath;
    std::string m_strDataPath;
    std::string m_strDataDefaultPath;
    std::string m_strDocumentPath;
    std::string m_strDocumentDefaultPath;
    bool m_bPortable = false;
    std::string m_strHomeFolder;
    std::vector<std::string> m_otherHomes;
    bool m_bDataRootFixed = false;   // QZ_DATA_ROOT chose the data root
    std::string m_strOrdinaryDataDefaultPath;
};
