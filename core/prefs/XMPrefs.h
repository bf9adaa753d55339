#pragma once
// The satellite-weather settings: where the receiver program leaves its
// product files, two switches of our own, and two settings that belong to the
// receiver program and live in its settings file (SXmLinkLocation). Stored as
// the element "XMSettings".
//
// The receiver's settings file is written only to keep it in step with what
// the user chose: when the stored settings are read, and when the user applies
// changed settings (WriteXmLinkIni). Making an object, such as the copy the
// preferences dialog edits, only reads it.

#include "CoreObject.h"
#include "XmLinkLocation.h"

#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

// What the user is told after WriteXmLinkIni changed the receiver's settings.
extern const char* const kXmLinkRestartMessage;

class CXMPrefs : public CCoreObject {
public:
    // The default data folder; SaveX01 and SaveX02 from the receiver's
    // settings file (0 when it or the value is missing).
    explicit CXMPrefs(const SXmLinkLocation& location);

    // Looks for "XMSettings" under element (the root "Preferences", or
    // "ChartPrefs" in older files). The portable layout always uses its own
    // data folder; an empty one becomes the default. The data folder read is
    // then written to the receiver's settings file when that holds another.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* element);
    // Adds "XMSettings" under element.
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;

    void CopyFrom(const CXMPrefs& other);

    // Brings the receiver's settings file in line with edited settings before
    // they are copied into this object: each of SaveX01, SaveX02 and the data
    // folder that differs from this object's is written, all in one write.
    // Written: the receiver program must be restarted (kXmLinkRestartMessage).
    // Failed: a change could not reach the file (the receiver program is not
    // installed, the file cannot be written, a value holds a line break), and
    // the receiver keeps its old settings. This object does not change.
    enum class EIniWrite { kUnchanged, kWritten, kFailed };
    EIniWrite WriteXmLinkIni(const CXMPrefs& newSettings) const;

    const SXmLinkLocation& GetLocation() const { return m_location; }

    const std::string& GetDataPath() const { return m_dataPath; }
    void SetDataPath(const std::string& path) { m_dataPath = path; }
    int GetEmptyDataPath() const { return m_emptyDataPath; }
    void SetEmptyDataPath(int value) { m_emptyDataPath = value; }
    int GetLog() const { return m_log; }
    void SetLog(int value) { m_log = value; }
    int GetSaveX01() const { return m_saveX01; }
    void SetSaveX01(int value) { m_saveX01 = value; }
    int GetSaveX02() const { return m_saveX02; }
    void SetSaveX02(int value) { m_saveX02 = value; }

private:
    SXmLinkLocation m_location;
    std::string m_dataPath;      // "XMDataPath"
    int m_emptyDataPath = 1;     // "XMEmptyDataPath", handed to the weather poll thread
    int m_log = 0;               // "XMLog"
    int m_saveX01 = 0;           // the receiver's own "SaveX01"
    int m_saveX02 = 0;           // the receiver's own "SaveX02"
};
