#include "XercesXMLParser.h"

#include "File.h"
#include "Markup.h"
#include "MarkupNode.h"

#include <cstdint>

CXercesXMLParser::CXercesXMLParser() = default;

CXercesXMLParser::~CXercesXMLParser()
{
    delete m_pDoc;
    m_nodes.DeleteAll();
}

bool ReadXmlFileText(const std::string& path, std::string& text)
{
    text.clear();
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
            return false;
        const std::uint64_t length = file.GetLength();
        if (length > CMarkup::kMaxDocLength)
            return false;
        text.resize(length);
        text.resize(file.Read(text.data(), static_cast<unsigned>(length)));
        return true;
    } catch (const CFileException&) {
        text.clear();
        return false;
    }
}

int CXercesXMLParser::LoadFile(const std::string& path)
{
    std::string text;
    if (!ReadXmlFileText(path, text))
        return 0;
    return Parse(std::move(text));
}

int CXercesXMLParser::SetDoc(const std::string& text)
{
    return Parse(text);
}

// The text ends at its first zero byte.
int CXercesXMLParser::Parse(std::string text)
{
    delete m_pDoc;
    m_pDoc = new CMarkup;
    return m_pDoc->SetDoc(std::move(text)) ? 1 : 0;
}

std::string CXercesXMLParser::GetError() const
{
    return m_pDoc ? m_pDoc->GetError() : std::string();
}

CMarkupNode* CXercesXMLParser::NewNode()
{
    CMarkupNode* node = CMarkupNode::At(*m_pDoc);
    m_nodes.Add(node);
    return node;
}

bool CXercesXMLParser::Restore(const CMarkupNode* node)
{
    if (!m_pDoc || !node)
        return false;
    node->Restore(*m_pDoc);
    return true;
}

bool CXercesXMLParser::Enter(const CMarkupNode* node)
{
    if (!Restore(node))
        return false;
    // The document-level node has no element to step into; its finds then
    // look at the root.
    m_pDoc->IntoElem();
    return true;
}

CMarkupNode* CXercesXMLParser::GetRootNode()
{
    return m_pDoc ? NewNode() : nullptr;
}

CMarkupNode* CXercesXMLParser::FindChildNode(const std::string& name, CMarkupNode* parent)
{
    if (!Enter(parent) || !m_pDoc->FindElem(name))
        return nullptr;
    return NewNode();
}

CMarkupNode* CXercesXMLParser::FindNextNode(const std::string& name, CMarkupNode* node)
{
    if (!Restore(node) || !m_pDoc->FindElem(name))
        return nullptr;
    node->MoveTo(*m_pDoc);
    return node;
}

std::string CXercesXMLParser::GetChildString(const std::string& name, CMarkupNode* node,
                                             const std::string& defaultValue)
{
    return Enter(node) ? m_pDoc->GetElemString(name, defaultValue) : defaultValue;
}

int CXercesXMLParser::GetChildInt(const std::string& name, CMarkupNode* node, int defaultValue)
{
    return Enter(node) ? m_pDoc->GetElemInt(name, defaultValue) : defaultValue;
}

int CXercesXMLParser::GetChildLong(const std::string& name, CMarkupNode* node, int defaultValue)
{
    return GetChildInt(name, node, defaultValue);
}

double CXercesXMLParser::GetChildDouble(const std::string& name, CMarkupNode* node, double defaultValue)
{
    return Enter(node) ? m_pDoc->GetElemDouble(name, defaultValue) : defaultValue;
}

std::string CXercesXMLParser::GetAttribString(const std::string& name, CMarkupNode* node)
{
    return Restore(node) ? m_pDoc->GetAttrib(name) : std::string();
}

int CXercesXMLParser::GetAttribInt(const std::string& name, CMarkupNode* node, int defaultValue)
{
    return Restore(node) ? m_pDoc->GetAttribInt(name, defaultValue) : defaultValue;
}

int CXercesXMLParser::GetAttribBool(const std::string& name, CMarkupNode* node, bool defaultValue)
{
    return GetAttribInt(name, node, defaultValue ? 1 : 0);
}

double CXercesXMLParser::GetAttribDouble(const std::string& name, CMarkupNode* node, double defaultValue)
{
    return Restore(node) ? m_pDoc->GetAttribDouble(name, defaultValue) : defaultValue;
}

std::string CXercesXMLParser::GetNodeText(CMarkupNode* node)
{
    return Restore(node) ? m_pDoc->GetData() : std::string();
}

int CXercesXMLParser::GetNodeInt(CMarkupNode*, int defaultValue)
{
    return defaultValue;
}

double CXercesXMLParser::GetNodeDouble(CMarkupNode*, double defaultValue)
{
    return defaultValue;
}
