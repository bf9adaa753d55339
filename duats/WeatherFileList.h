#pragma once
// The charts of one region's DUATS catalogue, in the catalogue's order, with
// the pilot's selection. The list owns its charts.
//
// Catalogue: a text file under "Services\DUATS\Graphics\" of the application
// folder, one chart a line: code, number and title separated by "\";
// further fields are ignored and a line with fewer makes nothing. A code
// that could not name a file and an XML element is passed over.

#include "CoreList.h"

#include <string>

class CFile;
class CMarkupNode;
class CWeatherFile;
class CXMLOutFile;
class CXercesXMLParser;

class CWeatherFileList : public CCoreList {
public:
    CWeatherFileList() = default;
    ~CWeatherFileList() override;
    CWeatherFileList(const CWeatherFileList&) = delete;
    CWeatherFileList& operator=(const CWeatherFileList&) = delete;

    // The catalogue's file name for a region; empty for an unknown one.
    static std::string CatalogName(int graphicType);
    // Appends the region's charts; throws CFileException when the catalogue
    // cannot be read (an unknown region has none).
    void LoadCatalog(int graphicType, const std::string& applicationFolder);
    CWeatherFile* GetChart(int index) const;
    // Selects every chart of the code; answers the number of charts.
    int SelectByCode(const std::string& code);

    // The selected codes; stored codes the catalogue lacks are dropped.
    bool ReadBinary(CFile& file);
    void WriteBinary(CFile& file) const;
    // One child per chart, named by its code, holding 1 or 0.
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const;
};
