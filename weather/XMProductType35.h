#pragma once
// U.S. TFRs: a compressed text whose XML part, from "<TFRSET>" on, is the
// TFR set the server also hands out; it is read into a CTFRList and written
// to "XMTFRDump.xml" in the data folder, where the TFR displays can look at
// what came over the satellite. A text without "<TFRSET>" is read whole.
//
// Block: the short compressed header, payload from 14, at most 1,000,000
// bytes of text. The block is valid once its text decoded, whether or not
// it held any restriction.

#include "XMCompressedProduct.h"

#include <string>

class CTFRList;

class CXMProductType35 : public CXMCompressedProduct {
public:
    static constexpr const char* kDumpFileName = "XMTFRDump.xml";

    CXMProductType35(const std::uint8_t* block, std::size_t length);
    ~CXMProductType35() override;
    CXMProductType35(const CXMProductType35&) = delete;
    CXMProductType35& operator=(const CXMProductType35&) = delete;

    // The data folder of the program's folder set, where the dump goes; set
    // when reception starts. Empty (the default) writes no dump.
    static void SetDumpFolder(const std::string& folder);
    static std::string GetDumpFolder();

    const std::string& GetLeadingText() const { return m_strLeadingText; }
    const std::string& GetXmlText() const { return m_strXmlText; }
    // Null when the block did not decode.
    const CTFRList* GetTFRList() const { return m_pTFRList; }
    // The map keeps the restrictions' pictures in the list.
    CTFRList* GetTFRList() { return m_pTFRList; }

private:
    void WriteDump() const;

    std::string m_strLeadingText;
    std::string m_strXmlText;
    CTFRList* m_pTFRList = nullptr;   // owns the parser of the XML text
};
