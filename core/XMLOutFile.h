#pragma once
// Writes an XML file: the declaration line, then one element per line with
// CRLF line ends and no indentation. Values are added as child elements or
// attributes of saved positions (nodes).

#include "CoreList.h"
#include "CoreObject.h"

#include <string>

class CMarkup;
class CMarkupNode;

class CXMLOutFile : public CCoreObject {
public:
    explicit CXMLOutFile(const std::string& rootName);
    ~CXMLOutFile() override;
    CXMLOutFile(const CXMLOutFile&) = delete;
    CXMLOutFile& operator=(const CXMLOutFile&) = delete;

    // Nodes belong to the writer and live until it is destroyed.

    // The root element named at construction; null when it exists already.
    CMarkupNode* AddRootElem();
    // A new element, empty or holding text, as node's last child; null when
    // it cannot be added.
    CMarkupNode* AddChildElem(const std::string& name, CMarkupNode* node, const std::string& text = {});
    // An element holding text as node's last child; an empty text writes an
    // empty element.
    bool AddChildString(CMarkupNode* node, const std::string& name, const std::string& text);
    bool AddChildInt(CMarkupNode* node, const std::string& name, int value);
    bool AddChildDouble(CMarkupNode* node, const std::string& name, double value);

    void SetAttribString(const std::string& name, const std::string& value, CMarkupNode* node);
    void SetAttribInt(const std::string& name, int value, CMarkupNode* node);
    void SetAttribDouble(const std::string& name, double value, CMarkupNode* node);
    // A node's own text is not written through this class; this stores nothing.
    void SetNodeText(CMarkupNode* node, const std::string& text);

    // The declaration line and the document: the bytes Save writes.
    std::string GetText() const;
    // Writes GetText() to path through a temporary file renamed into place,
    // so a failed write never leaves a half-written file where the old one
    // was. False when the file could not be written.
    bool Save(const std::string& path);

private:
    bool Enter(const CMarkupNode* node);
    CMarkupNode* NewNode();

    CMarkup* m_pDoc;
    std::string m_strRootName;
    CCoreList m_nodes;
};
