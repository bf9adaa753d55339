#pragma once
// The weather products an abbreviated briefing can ask for, in the order of
// the product file that comes with the program, each with the pilot's choice.
// The list owns its items.
//
// Product file: "Services\DUATS\Graphics\abb.txt" in the application folder,
// one product per line: its description, a tab, its code (further fields are
// ignored). A line without a code (or with only blanks for one) makes nothing.

#include "CoreList.h"

#include <string>

class CFile;
class CMarkupNode;
class CRegistryProfile;
class CSelectedWeatherItem;
class CXMLOutFile;
class CXercesXMLParser;

class CSelectedWeatherList : public CCoreList {
public:
    static constexpr const char* kProductFile = "Services\\DUATS\\Graphics\\abb.txt";

    CSelectedWeatherList() = default;
    ~CSelectedWeatherList() override;
    CSelectedWeatherList(const CSelectedWeatherList&) = delete;
    CSelectedWeatherList& operator=(const CSelectedWeatherList&) = delete;

    // Appends the products of the file; throws CFileException when the file
    // cannot be opened.
    void LoadProducts(const std::string& applicationFolder, CRegistryProfile* profile);
    CSelectedWeatherItem* GetItem(int index) const;

    // The selected codes in list order, one blank between them.
    std::string GetSelectedCodes() const;
    bool IsCodeSelected(const std::string& code) const;
    // Both answer the number of products.
    int SelectCode(const std::string& code, bool save);
    int ClearSelection(bool save);

    // The selected codes. Stored codes no product has are ignored; products
    // not named keep their selection. False when the list is damaged.
    bool ReadBinary(CFile& file);
    void WriteBinary(CFile& file) const;
    // One child per product named by its code, "1" or "0". A null node (a
    // request stored without its products) keeps every selection.
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const;

    // Codes that cannot name an XML element are not kept in the XML form.
    static bool IsElementName(const std::string& code);
};
