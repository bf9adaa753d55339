#include "XMLOutFile.h"

#include "Markup.h"
#include "MarkupNode.h"
#include "SaveTextFile.h"

namespace {

// The declaration names UTF-8, but the bytes that follow are the program's
// single-byte text as it stands; files have always been written this way.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n";

} // namespace

CXMLOutFile::CXMLOutFile(const std::string& rootName) : m_pDoc(new CMarkup), m_strRootName(rootName)
{
}

CXMLOutFile::~CXMLOutFile()
{
    delete m_pDoc;
    m_nodes.DeleteAll();
}

CMarkupNode* CXMLOutFile::NewNode()
{
    CMarkupNode* node = CMarkupNode::At(*m_pDoc);
    m_nodes.Add(node);
    return node;
}

// Makes node the document's position and steps into its element.
bool CXMLOutFile::Enter(const CMarkupNode* node)
{
    if (!node)
        return false;
    node->Restore(*m_pDoc);
    return m_pDoc->IntoElem();
}

CMarkupNode* CXMLOutFile::AddRootElem()
{
    m_pDoc->ResetPos();
    return m_pDoc->AddElem(m_strRootName) ? NewNode() : nullptr;
}

CMarkupNode* CXMLOutFile::AddChildElem(const std::string& name, CMarkupNode* node, const std::string& text)
{
    if (!Enter(node) || !m_pDoc->AddElem(name, text))
        return nullptr;
    return NewNode();
}

bool CXMLOutFile::AddChildString(CMarkupNode* node, const std::string& name, const std::string& text)
{
    return Enter(node) && m_pDoc->AddElem(name, text) && m_pDoc->OutOfElem();
}

bool CXMLOutFile::AddChildInt(CMarkupNode* node, const std::string& name, int value)
{
    return AddChildString(node, name, MarkupText::FormatInt(value));
}

bool CXMLOutFile::AddChildDouble(CMarkupNode* node, const std::string& name, double value)
{
    return AddChildString(node, name, MarkupText::FormatDouble(value));
}

void CXMLOutFile::SetAttribString(const std::string& name, const std::string& value, CMarkupNode* node)
{
    if (!node)
        return;
    node->Restore(*m_pDoc);
    m_pDoc->SetAttrib(name, value);
}

void CXMLOutFile::SetAttribInt(const std::string& name, int value, CMarkupNode* node)
{
    SetAttribString(name, MarkupText::FormatInt(value), node);
}

void CXMLOutFile::SetAttribDouble(const std::string& name, double value, CMarkupNode* node)
{
    SetAttribString(name, MarkupText::FormatDouble(value), node);
}

void CXMLOutFile::SetNodeText(CMarkupNode*, const std::string&)
{
}

std::string CXMLOutFile::GetText() const
{
    return std::string(kDeclaration) + m_pDoc->GetDoc();
}

bool CXMLOutFile::Save(const std::string& path)
{
    return SaveTextFile(path, GetText());
}
