#include "XMProductType35.h"

#include "AtomicFile.h"
#include "File.h"
#include "FileException.h"
#include "TFRList.h"
#include "XercesXMLParser.h"

#include <mutex>

namespace {

std::mutex dumpFolderMutex;
std::string dumpFolder;

bool EndsWithFolderSeparator(const std::string& folder)
{
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

} // namespace

void CXMProductType35::SetDumpFolder(const std::string& folder)
{
    const std::lock_guard<std::mutex> lock(dumpFolderMutex);
    dumpFolder = folder.empty() || EndsWithFolderSeparator(folder) ? folder : folder + "\\";
}

std::string CXMProductType35::GetDumpFolder()
{
    const std::lock_guard<std::mutex> lock(dumpFolderMutex);
    return dumpFolder;
}

CXMProductType35::CXMProductType35(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::uint8_t> payload;
    if (!ReadPayload(block, length, kXMLimitLarge, payload))
        return;
    const std::string text = TextOf(payload);
    const std::size_t set = text.find("<TFRSET>");
    if (set == std::string::npos) {
        m_strXmlText = text;
    } else {
        m_strLeadingText = text.substr(0, set);
        m_strXmlText = text.substr(set);
    }

    auto* parser = new CXercesXMLParser;
    parser->SetDoc(m_strXmlText);
    m_pTFRList = new CTFRList;
    m_pTFRList->ReadXml(parser);
    WriteDump();
    m_valid = true;
}

CXMProductType35::~CXMProductType35()
{
    if (m_pTFRList)
        m_pTFRList->DeleteAll();
    delete m_pTFRList;
}

void CXMProductType35::WriteDump() const
{
    const std::string folder = GetDumpFolder();
    if (folder.empty())
        return;
    try {
        CAtomicFile file;
        if (!file.Open(folder + kDumpFileName, CFile::modeWrite)) {
            LogBadBlock(35, "cannot write " + folder + kDumpFileName);
            return;
        }
        file.Write(m_strXmlText.data(), unsigned(m_strXmlText.size()));
        file.Close();
    } catch (const CFileException&) {
        LogBadBlock(35, "cannot write " + folder + kDumpFileName);
    }
}
