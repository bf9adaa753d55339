#include "RouteFile.h"

#include "ElementMarkup.h"
#include "EntireRouteList.h"
#include "File.h"
#include "FileException.h"
#include "FileNumbers.h"
#include "SaveTextFile.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CRouteFile::ELoad CRouteFile::Load(const std::string& path, CEntireRouteList& trip, std::string& pendingMarkup)
{
    pendingMarkup.clear();
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return ELoad::CannotOpen;
        std::int32_t magic = 0;
        if (ReadFileInt32(file, magic) && magic == kBinaryMagic)
            return LoadBinary(file, trip);
    } catch (const CFileException&) {
        // A folder opens but cannot be read.
        return ELoad::CannotOpen;
    }
    return LoadXml(path, trip, pendingMarkup);
}

CRouteFile::ELoad CRouteFile::LoadBinary(CFile& file, CEntireRouteList& trip)
{
    std::int32_t fileVersion = 0;
    std::int32_t pendingVersion = 0;
    std::int32_t commandCount = 0;
    if (!ReadFileInt32(file, fileVersion) || !ReadFileInt32(file, pendingVersion) ||
        !ReadFileInt32(file, commandCount) || commandCount < 0)
        return ELoad::Damaged;
    // Every command takes at least its 4-byte type: a count the rest of the
    // file cannot hold is noise, not a list of commands. The list's version
    // is not examined; files of any version stay readable.
    if (static_cast<std::uint64_t>(commandCount) > RemainingFileBytes(file) / kCommandTypeBytes)
        return ELoad::Damaged;
    // Each queued command has a layout of its own kind, so the trip behind
    // them cannot be found until the DUATS requests can read themselves.
    if (commandCount > 0)
        return ELoad::UnreadableCommands;
    if (!trip.ReadBinary(file))
        return ELoad::Damaged;
    trip.SetInsertIndex(-1);
    return ELoad::Read;
}

CRouteFile::ELoad CRouteFile::LoadXml(const std::string& path, CEntireRouteList& trip, std::string& pendingMarkup)
{
    std::string text;
    if (!ReadXmlFileText(path, text))
        return ELoad::CannotOpen;
    // The reader stops at the first zero byte; so does the copy of the commands.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    CXercesXMLParser parser;
    if (!parser.SetDoc(text))
        return ELoad::Damaged;
    CMarkupNode* root = parser.FindChildNode(kRootElement, parser.GetRootNode());
    if (!root)
        return ELoad::Damaged;
    trip.ReadXml(parser, parser.FindChildNode(kRouteElement, root));
    if (!trip.AllPositionsOnEarth())
        return ELoad::Damaged;
    // A list without commands is written as the empty element it always was.
    if (parser.FindChildNode(kCommandElement, parser.FindChildNode(kPendingElement, root)))
        pendingMarkup = FindRootChildMarkup(text, kPendingElement);
    trip.SetWinds(nullptr);
    trip.SetInsertIndex(-1);
    return ELoad::Read;
}

std::string CRouteFile::GetXmlText(const CEntireRouteList& trip, const std::string& pendingMarkup)
{
    CXMLOutFile writer(kRootElement);
    CMarkupNode* root = writer.AddRootElem();
    trip.WriteXml(writer, writer.AddChildElem(kRouteElement, root));
    writer.AddChildElem(kPendingElement, root);
    std::string text = writer.GetText();
    if (!pendingMarkup.empty()) {
        // Values are escaped, so the empty element can only be the one just added.
        const std::string empty = std::string("<") + kPendingElement + "/>";
        const size_t at = text.rfind(empty);
        if (at != std::string::npos)
            text.replace(at, empty.size(), pendingMarkup);
    }
    return text;
}

bool CRouteFile::Save(const std::string& path, const CEntireRouteList& trip, const std::string& pendingMarkup)
{
    return SaveTextFile(path, GetXmlText(trip, pendingMarkup));
}
