#pragma once
// One XML document held as a single text with an index of its elements. A
// current position moves through the element tree; reads take element text
// and attributes, and additions splice new text into the document. Small and
// non-validating: it knows elements, attributes and character data, and skips
// processing instructions, comments, document-type declarations and CDATA
// sections where elements are expected.

#include "CoreObject.h"
#include "MarkupText.h"
#include "PodArray.h"

#include <string>
#include <string_view>

class CMarkup : public CCoreObject {
public:
    // One element: offsets into the document text and the tree links.
    struct ElemPos {
        int nStartL = 0;      // '<' of the start tag
        int nStartR = 0;      // '>' of the start tag
        int nEndL = 0;        // '<' of the end tag; the '/' of an empty element
        int nEndR = 0;        // '>' of the end tag; nStartR for an empty element
        int nNameOffset = 0;  // of the tag name, from nStartL
        int nNameLength = 0;
        int iElemParent = 0;  // 0 for the root element
        int iElemChild = 0;   // first child, 0 for none
        int iElemNext = 0;    // next sibling, 0 for the last
    };

    // The longest document: offsets are 32-bit, with room for their arithmetic.
    static constexpr size_t kMaxDocLength = 0x7FFFFFFF - 64;

    // An empty document.
    CMarkup();

    // Replaces the document and parses it; null means empty. True when a root
    // element was parsed. On a parse error the element table is empty, the
    // text stays and GetError says what was wrong.
    bool SetDoc(const char* text);
    // The same for a text the document takes over; it ends at its first zero byte.
    bool SetDoc(std::string text);
    bool IsWellFormed() const;
    const std::string& GetDoc() const { return m_strDoc; }
    // The message of the last failed parse, empty otherwise.
    const std::string& GetError() const { return m_strError; }

    // Position. Element indexes are stable for the life of the document.
    bool FindElem(const std::string& name = {});
    bool FindChildElem(const std::string& name = {});
    bool IntoElem();
    bool OutOfElem();
    void ResetPos();
    void ResetMainPos();
    // Indexes that name no live element are taken as 0.
    bool SetPos(int parent, int element, int child);
    std::string GetTagName() const;

    int GetPosParent() const { return m_iPosParent; }
    int GetPos() const { return m_iPos; }
    int GetPosChild() const { return m_iPosChild; }
    int GetPosFree() const { return m_iPosFree; }
    int GetNodeType() const { return m_nNodeType; }

    // Reading.
    std::string GetData() const;
    std::string GetAttrib(const std::string& name) const;
    int GetAttribInt(const std::string& name, int defaultValue) const;
    int GetAttribBool(const std::string& name, int defaultValue) const;
    // The real readers also give the default for a number that is not finite
    // ("nan", "inf", "1e999"): no file of the program holds such a value.
    double GetAttribDouble(const std::string& name, double defaultValue) const;
    // Forward finds at the current level: the element's text, or the default
    // when the element is missing or its text is empty.
    std::string GetElemString(const std::string& name, const std::string& defaultValue);
    int GetElemInt(const std::string& name, int defaultValue);
    double GetElemDouble(const std::string& name, double defaultValue);

    // Writing.
    bool AddElem(const std::string& name, const std::string& text = {});
    bool SetAttrib(const std::string& name, const std::string& value);

private:
    using Token = MarkupText::Token;

    // Outcome of looking for the next element start under a parent.
    enum class Scan { Element, ParentEnd, Failed };

    bool Parse();
    Scan ParseStartTag(int parent, int& cursor, int& entry);
    bool ParseEndTag(int entry);
    bool SkipNode(int lessThan, int& end) const;
    bool Fail(const std::string& message);

    int NewEntry();
    void LinkChild(int parent, int after, int child);
    bool IsLive(int index) const { return index > 0 && index < m_iPosFree; }
    bool IsEmptyElem(int index) const;
    // Records where the tag name of the element starting at nStartL stands,
    // so that finds compare names without reading the tag again.
    void IndexName(int index, const Token& name);
    void IndexName(int index);
    std::string_view TagName(int index) const;
    bool TagMatches(int index, const std::string& name) const;
    bool FindAttrib(int index, const std::string& name, Token& value) const;

    bool Splice(int offset, int removeLength, const std::string& insert);
    void ShiftSubtree(int root, int delta);
    void ShiftFollowing(int index, int delta);

    std::string m_strDoc;
    std::string m_strError;
    CPodArray<ElemPos> m_aPos;
    int m_iPosParent = 0;
    int m_iPos = 0;
    int m_iPosChild = 0;
    int m_iPosFree = 1;
    int m_nNodeType = 0;
    // Last child of each entry, so that appending children costs the same
    // however many siblings already stand before the new one.
    CPodArray<int> m_aLastChild;
};
