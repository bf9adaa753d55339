/*
 * Fills the product list from a text file and carries the selection between the items, the
 * request's code text and two stored forms. LoadProducts has to run first, because the readers
 * only change items already in the list. The binary form names just the selected codes, while the
 * XML form holds a 1 or 0 per product. Both readers set the items without saving, so the profile
 * keeps its values.
 */
#include "SelectedWeatherList.h"

#include "DUATSBase.h"
#include "DuatsTextLines.h"
#include "File.h"
#include "FileNumbers.h"
#include "SelectedWeatherItem.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cctype>
#include <vector>

CSelectedWeatherList::~CSelectedWeatherList()
{
    DeleteAll();
}

void CSelectedWeatherList::LoadProducts(const std::string& applicationFolder, CRegistryProfile* profile)
{
    for (const std::string& line : ReadDuatsTextLines(applicationFolder + kProductFile)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const size_t codeEnd = line.find('\t', tab + 1);
        // For "Surface", tab, "SA", tab, "x" the tabs are at 7 and 10, so 10 - 7 - 1 = 2
        // characters from 8 give "SA". Without a second tab the rest of the line is the code.
        const std::string code = line.substr(tab + 1, codeEnd == std::string::npos ? std::string::npos : codeEnd - tab - 1);
        // A product without a code, or with only blanks for one, could be
        // neither asked for nor kept.
        if (code.find_first_not_of(' ') == std::string::npos)
            continue;
        Add(new CSelectedWeatherItem(line.substr(0, tab), code, profile));
    }
}

CSelectedWeatherItem* CSelectedWeatherList::GetItem(int index) const
{
    return static_cast<CSelectedWeatherItem*>(GetAt(index));
}

std::string CSelectedWeatherList::GetSelectedCodes() const
{
    std::string codes;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->IsSelected())
            codes += GetItem(i)->GetCode() + " ";
    }
    // Each code brought a blank after it, so the last one is cut; with nothing selected the text
    // stays empty.
    while (!codes.empty() && codes.back() == ' ')
        codes.pop_back();
    return codes;
}

bool CSelectedWeatherList::IsCodeSelected(const std::string& code) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->GetCode() == code)
            return GetItem(i)->IsSelected();
    }
    return false;
}

int CSelectedWeatherList::SelectCode(const std::string& code, bool save)
{
    // Runs to the end, so products sharing a code are all selected; IsCodeSelected asks only the
    // first of them.
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->GetCode() == code)
            GetItem(i)->SetSelected(true, save);
    }
    return GetSize();
}

int CSelectedWeatherList::ClearSelection(bool save)
{
    for (int i = 0; i < GetSize(); ++i)
        GetItem(i)->SetSelected(false, save);
    return GetSize();
}

bool CSelectedWeatherList::ReadBinary(CFile& file)
{
    std::vector<std::string> codes;
    if (!CDUATSBase::ReadCodeList(file, codes))
        return false;
    // Reached only once the whole list was read, so a damaged one changes nothing. This only adds
    // to the selection; nothing is cleared first.
    for (const std::string& code : codes)
        SelectCode(code, false);
    return true;
}

void CSelectedWeatherList::WriteBinary(CFile& file) const
{
    std::vector<std::string> selected;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->IsSelected())
            selected.push_back(GetItem(i)->GetCode());
    }
    CDUATSBase::WriteCodeList(file, selected);
}

void CSelectedWeatherList::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < GetSize(); ++i) {
        CSelectedWeatherItem* item = GetItem(i);
        // A missing child reads as 0, so unlike ReadBinary this also deselects products that were
        // not stored.
        const bool stored = IsElementName(item->GetCode()) && parser.GetChildInt(item->GetCode(), node, 0) == 1;
        item->SetSelected(stored, false);
    }
}

void CSelectedWeatherList::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CSelectedWeatherItem* item = GetItem(i);
        if (IsElementName(item->GetCode()))
            writer.AddChildString(node, item->GetCode(), item->IsSelected() ? "1" : "0");
    }
}

bool CSelectedWeatherList::IsElementName(const std::string& code)
{
    // The casts matter: the character tests are undefined for negative char values.
    if (code.empty() || !(std::isalpha(static_cast<unsigned char>(code[0])) || code[0] == '_'))
        return false;
    for (char c : code) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    }
    return code.size() < 3 || (code.compare(0, 3, "xml") != 0 && code.compare(0, 3, "XML") != 0);
}
