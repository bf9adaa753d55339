/*
 * Turns a region's catalogue file into charts and carries their ticks to and from stored requests.
 * LoadCatalog must run before a read, because reading sets ticks on charts already in the list and
 * creates none. The binary form stores just the ticked codes, while the XML form stores a value
 * for every chart under its code, which is why a code must be usable as an element name.
 */
#include "WeatherFileList.h"

#include "DUATSBase.h"
#include "DataFileLog.h"
#include "DuatsTextLines.h"
#include "File.h"
#include "FileNumbers.h"
#include "SelectedWeatherList.h"
#include "WeatherFile.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr char kGraphicsFolder[] = "Services\\DUATS\\Graphics\\";
std::vector<std::string> SplitAtBackslashes(const std::string& line)
{
    // An empty field between two backslashes is kept, but a backslash at the end opens no further
    // field: "A\1\" gives two fields, so LoadCatalog makes no chart of it.
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < line.size()) {
        const size_t end = line.find('\\', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fields;
}

} // namespace

CWeatherFileList::~CWeatherFileList()
{
    // The charts were released to the list as bare pointers, so they are deleted here.
    DeleteAll();
}

std::string CWeatherFileList::CatalogName(int graphicType)
{
    switch (graphicType) {
    case 12:
        return "MapsW.txt";
    case 13:
        return "MapsR.txt";
    case 14:
        return "MapsA.txt";
    case 15:
        return "MapsH.txt";
    case 16:
        return "MapsC.txt";
    case 22:
        return "MapsP.txt";
    default:
        return "";
    }
}

void CWeatherFileList::LoadCatalog(int graphicType, const std::string& applicationFolder)
{
    const std::string name = CatalogName(graphicType);
    if (name.empty())
        throw CFileException(CFileException::fileNotFound, applicationFolder + kGraphicsFolder);
    const std::string path = applicationFolder + kGraphicsFolder + name;
    int lineNumber = 0;
    for (const std::string& line : ReadDuatsTextLines(path)) {
        // Counted before any line is skipped, so the number in the log includes lines too short
        // for a chart.
        ++lineNumber;
        const std::vector<std::string> fields = SplitAtBackslashes(line);
        if (fields.size() < 3)
            continue;
        auto chart = std::make_unique<CWeatherFile>(fields[0], std::atol(fields[1].c_str()), fields[2]);
        // The code names the chart's element in a stored request; a chart
        // that could not be stored would come back unticked.
        if (!CSelectedWeatherList::IsElementName(chart->GetCode())) {
            LogBadDataFile(path, "line " + std::to_string(lineNumber) + ": the chart code \"" + chart->GetCode() +
                                     "\" cannot be kept in a stored request; the chart \"" + chart->GetTitle() +
                                     "\" is left out");
            continue;
        }
        // Until here the unique_ptr owns the chart, so one that is left out above is freed.
        Add(chart.release());
    }
}

CWeatherFile* CWeatherFileList::GetChart(int index) const
{
    return static_cast<CWeatherFile*>(GetAt(index));
}

int CWeatherFileList::SelectByCode(const std::string& code)
{
    // The search goes on after a match, so charts that share a code are ticked together.
    for (int i = 0; i < GetSize(); ++i) {
        if (GetChart(i)->GetCode() == code)
            GetChart(i)->SetSelected(true);
    }
    return GetSize();
}

bool CWeatherFileList::ReadBinary(CFile& file)
{
    std::vector<std::string> codes;
    if (!CDUATSBase::ReadCodeList(file, codes))
        return false;
    // This adds ticks and clears none: a chart ticked before the read stays ticked.
    for (const std::string& code : codes)
        SelectByCode(code);
    return true;
}

void CWeatherFileList::WriteBinary(CFile& file) const
{
    std::vector<std::string> selected;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetChart(i)->IsSelected())
            selected.push_back(GetChart(i)->GetCode());
    }
    CDUATSBase::WriteCodeList(file, selected);
}

void CWeatherFileList::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    // Unlike the binary read this sets every tick afresh; any value other than 1 unticks the
    // chart.
    for (int i = 0; i < GetSize(); ++i)
        GetChart(i)->SetSelected(parser.GetChildInt(GetChart(i)->GetCode(), node, 0) == 1);
}

void CWeatherFileList::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    for (int i = 0; i < GetSize(); ++i)
        writer.AddChildInt(node, GetChart(i)->GetCode(), GetChart(i)->IsSelected() ? 1 : 0);
}
