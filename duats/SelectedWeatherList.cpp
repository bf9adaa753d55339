#include "SelectedWeatherList.h"

#include "DUATSBase.h"
#include "File.h"
#include "FileNumbers.h"
#include "SelectedWeatherItem.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cctype>

namespace {

// Each stored code takes at least its length and its zero byte.
constexpr std::uint64_t kMinStoredCode = 5;

} // namespace

CSelectedWeatherList::~CSelectedWeatherList()
{
    DeleteAll();
}

void CSelectedWeatherList::LoadProducts(const std::string& applicationFolder, CRegistryProfile* profile)
{
    CFile file(applicationFolder + kProductFile, CFile::modeRead);
    std::string text;
    char bytes[4096];
    for (unsigned got; (got = file.Read(bytes, sizeof(bytes))) > 0;)
        text.append(bytes, got);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const size_t codeEnd = line.find('\t', tab + 1);
        const std::string code = line.substr(tab + 1, codeEnd == std::string::npos ? std::string::npos : codeEnd - tab - 1);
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
    std::int32_t version = 0;
    std::int32_t count = 0;
    if (!ReadFileInt32(file, version) || !ReadFileInt32(file, count) || count < 0 ||
        static_cast<std::uint64_t>(count) > RemainingFileBytes(file) / kMinStoredCode)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string code;
        if (!CDUATSBase::ReadString(file, code))
            return false;
        SelectCode(code, false);
    }
    return true;
}

void CSelectedWeatherList::WriteBinary(CFile& file) const
{
    std::int32_t selected = 0;
    for (int i = 0; i < GetSize(); ++i)
        selected += GetItem(i)->IsSelected() ? 1 : 0;
    WriteFileInt32(file, 1);
    WriteFileInt32(file, selected);
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->IsSelected())
            CDUATSBase::WriteString(file, GetItem(i)->GetCode());
    }
}

void CSelectedWeatherList::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < GetSize(); ++i) {
        CSelectedWeatherItem* item = GetItem(i);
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
    if (code.empty() || !(std::isalpha(static_cast<unsigned char>(code[0])) || code[0] == '_'))
        return false;
    for (char c : code) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    }
    return code.size() < 3 || (code.compare(0, 3, "xml") != 0 && code.compare(0, 3, "XML") != 0);
}
