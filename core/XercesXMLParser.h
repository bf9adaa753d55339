#pragma once
// Reads an XML file or text. A reader walks saved positions (nodes) and asks
// for each child value with a default, so a missing element or an empty text
// keeps the default and files of older or newer builds read without error.

#include "CoreList.h"
#include "CoreObject.h"

#include <string>

class CMarkup;
class CMarkupNode;

// The whole text of an XML file, as the readers take it; false when the file
// cannot be read or is larger than a document may be.
bool ReadXmlFileText(const std::string& path, std::string& text);

class CXercesXMLParser : public CCoreObject {
public:
    CXercesXMLParser();
    ~CXercesXMLParser() override;
    CXercesXMLParser(const CXercesXMLParser&) = delete;
    CXercesXMLParser& operator=(const CXercesXMLParser&) = delete;

    // Reads the whole file (up to its first zero byte) and parses it. 1 when a
    // root element was parsed; 0 when the file cannot be read (no document is
    // made) or is malformed (the document is empty).
    int LoadFile(const std::string& path);
    // Parses text as the new document; 1 when a root element was parsed.
    int SetDoc(const std::string& text);
    // Why the last parse failed, empty when it did not (or nothing was parsed).
    std::string GetError() const;

    // Nodes belong to the parser and live until it is destroyed. Every
    // operation answers null or its default when there is no document or the
    // node is null.

    // The document's current position: the document level right after a load.
    CMarkupNode* GetRootNode();
    // The first child of parent called name; from the document level, the root.
    CMarkupNode* FindChildNode(const std::string& name, CMarkupNode* parent);
    // Moves node in place to the next element called name at its level and
    // returns it; null, with node unchanged, when there is none.
    CMarkupNode* FindNextNode(const std::string& name, CMarkupNode* node);

    // The text of node's first child called name, searched from the first
    // child so children may be read in any order.
    std::string GetChildString(const std::string& name, CMarkupNode* node, const std::string& defaultValue);
    int GetChildInt(const std::string& name, CMarkupNode* node, int defaultValue);
    int GetChildLong(const std::string& name, CMarkupNode* node, int defaultValue);
    double GetChildDouble(const std::string& name, CMarkupNode* node, double defaultValue);

    std::string GetAttribString(const std::string& name, CMarkupNode* node);
    int GetAttribInt(const std::string& name, CMarkupNode* node, int defaultValue);
    int GetAttribBool(const std::string& name, CMarkupNode* node, bool defaultValue);
    double GetAttribDouble(const std::string& name, CMarkupNode* node, double defaultValue);

    // The text of node's own element (a download server's address); empty for
    // an element with children. The number forms always give their default.
    std::string GetNodeText(CMarkupNode* node);
    int GetNodeInt(CMarkupNode* node, int defaultValue);
    double GetNodeDouble(CMarkupNode* node, double defaultValue);

private:
    int Parse(std::string text);
    // Makes node the document's position; false when there is nothing to read.
    bool Restore(const CMarkupNode* node);
    // Restores node and steps into its element.
    bool Enter(const CMarkupNode* node);
    CMarkupNode* NewNode();

    CMarkup* m_pDoc = nullptr;
    CCoreList m_nodes;
};
