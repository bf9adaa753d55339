#pragma once
// Whether the outside electronic flight bag program DudazUvoz is used, and
// where its program file lies. Saved as the "DudazUvoz" element of the
// preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>
#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDudazPrefs : public CCoreObject {
public:
    CDudazPrefs();

    void SetDefaults();
    // A null element (no "DudazUvoz" in the file) keeps every value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CDudazPrefs& other) { *this = other; }

    int GetDudazUvozOn() const { return m_nDudazUvozOn; }
    void SetDudazUvozOn(int on) { m_nDudazUvozOn = on; }
    std::string GetFilename() const { return m_strFilename; }
    void SetFilename(const std::string& path) { m_strFilename = path; }

private:
    static std::span<const SPrefsField<CDudazPrefs>> Fields();

    int m_nDudazUvozOn = 0;
    std::string m_strFilename;
};
