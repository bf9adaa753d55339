#pragma once
// The 3-D view settings of a tile that shows the 3-D terrain view.

#include "BlockPrefsOb.h"

class CHitsPrefs;

class CBlockPrefsHITS : public CBlockPrefsOb {
public:
    explicit CBlockPrefsHITS(int type);
    ~CBlockPrefsHITS() override;
    CBlockPrefsHITS(const CBlockPrefsHITS&) = delete;
    CBlockPrefsHITS& operator=(const CBlockPrefsHITS&) = delete;

    CHitsPrefs* GetHitsPrefs() const { return m_pPrefs; }

    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element) override;
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const override;

private:
    CHitsPrefs* m_pPrefs;
};
