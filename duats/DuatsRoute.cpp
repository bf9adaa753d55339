/*
 * Reads a route file, binary or XML, into the trip and the pending list it was given, and writes
 * them back as XML only. Load looks at the first number to choose the reader, and each reader
 * opens the file afresh. Failures pass through Refuse, which records the problem for the caller
 * and the log. Nothing is rolled back on a refusal, so the trip or the pending list may already
 * have been changed by then.
 */
#include "DuatsRoute.h"

#include "DataFileLog.h"
#include "DuatsRequestKinds.h"
#include "EntireRouteList.h"
#include "File.h"
#include "FileNumbers.h"
#include "PendingList.h"
#include "SaveTextFile.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CDuatsRoute::CDuatsRoute(CEntireRouteList* trip, CPendingList* pending) : m_pTrip(trip), m_pPending(pending) {}

CDuatsRoute::ELoad CDuatsRoute::Refuse(const std::string& path, ELoad why, const std::string& problem)
{
    m_strProblem = problem;
    LogBadDataFile(path, problem);
    return why;
}

CDuatsRoute::ELoad CDuatsRoute::Load(const std::string& path, const std::string& applicationFolder,
                                     const std::string& dataFolder, const CDuatsPrefs& prefs)
{
    // binaryForm stays false here; LoadBinary sets it once the file's form is known.
    SDuatsRequestFolders folders;
    folders.applicationFolder = applicationFolder;
    folders.dataFolder = dataFolder;
    folders.prefs = &prefs;
    return Load(path, folders);
}

CDuatsRoute::ELoad CDuatsRoute::Load(const std::string& path, const SDuatsRequestFolders& folders)
{
    m_strProblem.clear();
    bool binary = false;
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return Refuse(path, ELoad::CannotOpen, "the route file cannot be opened");
        std::int32_t magic = 0;
        // A file too short to give a number is not refused here; it goes to the XML reader, which
        // reports what is wrong with it.
        binary = ReadFileInt32(file, magic) && magic == kBinaryMagic;
    } catch (const CFileException&) {
        return Refuse(path, ELoad::CannotOpen, "the route file cannot be read");
    }
    return binary ? LoadBinary(path, folders) : LoadXml(path, folders);
}

// Takes the folders by value so that marking the binary form does not change the caller's copy.
CDuatsRoute::ELoad CDuatsRoute::LoadBinary(const std::string& path, SDuatsRequestFolders folders)
{
    folders.binaryForm = true;
    try {
        CFile file(path, CFile::modeRead);
        std::int32_t magic = 0;
        std::int32_t fileVersion = 0;
        // The file was opened again, so the magic number is read once more to get past it. The
        // file version must also be consumed, or the pending list would start at the wrong byte.
        if (!ReadFileInt32(file, magic) || !ReadFileInt32(file, fileVersion))
            return Refuse(path, ELoad::Damaged, "the route file is cut short");
        std::string problem;
        // In the binary form the pending requests come before the route, so these two reads cannot
        // be swapped.
        if (!m_pPending->ReadBinary(file, folders, problem))
            return Refuse(path, ELoad::Damaged, problem);
        if (!m_pTrip->ReadBinary(file))
            return Refuse(path, ELoad::Damaged, "the route in the file is damaged");
    } catch (const CFileException&) {
        return Refuse(path, ELoad::CannotOpen, "the route file cannot be read");
    }
    m_pTrip->SetInsertIndex(-1);
    return ELoad::Read;
}

CDuatsRoute::ELoad CDuatsRoute::LoadXml(const std::string& path, const SDuatsRequestFolders& folders)
{
    std::string text;
    if (!ReadXmlFileText(path, text))
        return Refuse(path, ELoad::CannotOpen, "the route file cannot be read");
    CXercesXMLParser parser;
    if (!parser.SetDoc(text))
        return Refuse(path, ELoad::Damaged, "the route file is not well-formed XML (" + parser.GetError() + ")");
    CMarkupNode* root = parser.FindChildNode(kRootElement, parser.GetRootNode());
    if (!root)
        return Refuse(path, ELoad::Damaged, "the route file has no \"DuatsRoute\" element");
    // The XML parts are found by name, so their order in the file does not matter. The positions
    // can be checked only after the trip has read them, and the pending requests are read only
    // once that check passes.
    m_pTrip->ReadXml(parser, parser.FindChildNode(kRouteElement, root));
    if (!m_pTrip->AllPositionsOnEarth())
        return Refuse(path, ELoad::Damaged, "a point of the route lies off the earth");
    std::string problem;
    if (!m_pPending->ReadXml(parser, parser.FindChildNode(kPendingElement, root), folders, problem))
        return Refuse(path, ELoad::Damaged, problem);
    // The XML path also clears the trip's winds, which the binary path leaves alone.
    m_pTrip->SetWinds(nullptr);
    m_pTrip->SetInsertIndex(-1);
    return ELoad::Read;
}

std::string CDuatsRoute::GetXmlText() const
{
    // Both parts hang under one root element, using the same names that LoadXml looks for; the
    // text is taken once both have been written.
    CXMLOutFile writer(kRootElement);
    CMarkupNode* root = writer.AddRootElem();
    m_pTrip->WriteXml(writer, writer.AddChildElem(kRouteElement, root));
    m_pPending->SaveXml(writer, writer.AddChildElem(kPendingElement, root));
    return writer.GetText();
}

bool CDuatsRoute::Save(const std::string& path, std::string* reason) const
{
    // A route loaded from a binary file is therefore saved as XML, and the next Load takes the XML
    // path.
    return SaveTextFile(path, GetXmlText(), reason);
}
