#pragma once
// The automatic-download switch of the data subscriptions. Saved as the
// "Subscriptions" element of the preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CSubscriptionPrefs : public CCoreObject {
public:
    CSubscriptionPrefs();

    void SetDefaults();
    // A null element keeps the value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CSubscriptionPrefs& other) { *this = other; }

    int GetAutoDownload() const { return m_nAutoDownload; }
    void SetAutoDownload(int on) { m_nAutoDownload = on; }

private:
    static std::span<const SPrefsField<CSubscriptionPrefs>> Fields();

    int m_nAutoDownload = 0;
};
