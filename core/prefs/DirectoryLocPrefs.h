#pragma once
// The data folder and the document folder the user has chosen. Both default
// to the folder set's paths as computed at start-up (the data folder to the
// one a run without QZ_DATA_ROOT takes, so that a root named for one run is
// never saved as the pilot's), so the folder set must exist before this
// group is made. Saved as the "DirectoryLocations" element
// of the preferences file; the folder set takes its folders from it once the
// preferences are loaded.

#include "CoreObject.h"

#include <string>

class CAppDataPaths;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDirectoryLocPrefs : public CCoreObject {
public:
    explicit CDirectoryLocPrefs(const CAppDataPaths& folders);

    void SetDefaults();
    // A null element keeps both folders. A missing or empty key gives the
    // folder set's default path, not the value held before. Nothing tests
    // whether a folder exists.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    // Both chosen folders.
    void CopyFrom(const CDirectoryLocPrefs& other);

    std::string GetDataPath() const { return m_strDataPath; }
    void SetDataPath(const std::string& folder) { m_strDataPath = folder; }
    std::string GetDocumentPath() const { return m_strDocumentPath; }
    void SetDocumentPath(const std::string& folder) { m_strDocumentPath = folder; }

private:
    std::string m_strDataPath;
    std::string m_strDocumentPath;
    std::string m_strDataDefaultPath;
    std::string m_strDocumentDefaultPath;
};
