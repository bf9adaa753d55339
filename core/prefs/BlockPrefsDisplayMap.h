#pragma once
// A block whose settings are the map display settings: the vector map and
// chart kinds, and the plate and chart choosers, which differ only in class.

#include "BlockPrefsOb.h"

class CDisplayMapPrefs;

class CBlockPrefsDisplayMap : public CBlockPrefsOb {
public:
    explicit CBlockPrefsDisplayMap(int type);
    ~CBlockPrefsDisplayMap() override;
    CBlockPrefsDisplayMap(const CBlockPrefsDisplayMap&) = delete;
    CBlockPrefsDisplayMap& operator=(const CBlockPrefsDisplayMap&) = delete;

    CDisplayMapPrefs* GetDisplayMapPrefs() const { return m_pPrefs; }

    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element) override;
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const override;

private:
    CDisplayMapPrefs* m_pPrefs;
};
