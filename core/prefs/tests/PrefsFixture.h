#pragma once
// Small helpers of the preference tests: a parsed fixture text and the
// element under its root, the XML text a group writes, and the scratch
// folder of ScratchFolder.h.

#include "MarkupNode.h"
#include "ScratchFolder.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <string>

// A parser holding "<root>body</root>"; Root() is that root element.
class ParsedFixture {
public:
    explicit ParsedFixture(const std::string& body, const std::string& rootName = "Root")
    {
        m_parser.SetDoc("<" + rootName + ">" + body + "</" + rootName + ">");
        m_root = m_parser.FindChildNode(rootName, m_parser.GetRootNode());
    }
    CXercesXMLParser* Parser() { return &m_parser; }
    CMarkupNode* Root() { return m_root; }

private:
    CXercesXMLParser m_parser;
    CMarkupNode* m_root = nullptr;
};

// The text written by write(writer, root) under a root element "Root".
template <class Write>
std::string WrittenText(Write write)
{
    CXMLOutFile writer("Root");
    CMarkupNode* root = writer.AddRootElem();
    write(&writer, root);
    return writer.GetText();
}
