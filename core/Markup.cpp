#include "Markup.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace MarkupText;

namespace {

std::string WithName(const char* pattern, std::string_view name)
{
    std::string message(pattern);
    message.replace(message.find("%s"), 2, name);
    return message;
}

// Whether the text starts with the name: a loop, as names are short.
bool SameChars(std::string_view name, const char* text)
{
    for (size_t i = 0; i < name.size(); ++i)
        if (name[i] != text[i])
            return false;
    return true;
}

// The one tag length a name of a find can match, or -1 when shorter tags can
// match it too (it goes on past them with a blank, '=', '/' or '['): finds
// pass over the other tags by their indexed length, without reading them.
int OnlyMatchingLength(const std::string& name)
{
    for (const char c : name)
        if (c == ' ' || c == '=' || c == '/' || c == '[')
            return -1;
    return static_cast<int>(name.size());
}

// The text of a new element: "<name>text</name>" or "<name/>", one line.
std::string ElementLine(const std::string& name, const std::string& escapedText)
{
    if (escapedText.empty())
        return "<" + name + "/>\r\n";
    return "<" + name + ">" + escapedText + "</" + name + ">\r\n";
}

} // namespace

CMarkup::CMarkup()
{
    SetDoc(nullptr);
}

bool CMarkup::SetDoc(const char* text)
{
    return SetDoc(std::string(text ? text : ""));
}

bool CMarkup::SetDoc(std::string text)
{
    m_strDoc = std::move(text);
    m_strDoc.resize(std::strlen(m_strDoc.c_str()));
    m_strError.clear();
    m_iPosParent = 0;
    m_iPos = 0;
    m_iPosChild = 0;
    m_nNodeType = 0;
    m_iPosFree = 1;
    const int wanted = static_cast<int>(std::min(m_strDoc.size(), kMaxDocLength) / 64 + 8);
    if (m_aPos.GetSize() < wanted) {
        m_aPos.SetSize(wanted);
        m_aLastChild.SetSize(wanted);
    }
    m_aPos[0] = ElemPos{};
    m_aLastChild[0] = 0;
    if (m_strDoc.empty())
        return false;
    if (m_strDoc.size() > kMaxDocLength)
        return Fail("Document too large");
    return Parse();
}

bool CMarkup::IsWellFormed() const
{
    return m_aPos.GetSize() > 0 && m_aPos[0].iElemChild != 0;
}

bool CMarkup::Fail(const std::string& message)
{
    m_strError = message;
    m_aPos[0] = ElemPos{};
    m_aLastChild[0] = 0;
    m_iPosFree = 1;
    return false;
}

// The element tree is walked with an explicit stack of open elements, so that
// however deep a document nests it never runs the program out of stack.
bool CMarkup::Parse()
{
    int cursor = 0;
    int root = 0;
    if (ParseStartTag(0, cursor, root) != Scan::Element)
        return false;
    std::vector<int> open;
    if (!IsEmptyElem(root))
        open.push_back(root);
    while (!open.empty()) {
        const int parent = open.back();
        int child = 0;
        cursor = m_aPos[parent].nEndL;
        const Scan scan = ParseStartTag(parent, cursor, child);
        m_aPos[parent].nEndL = cursor;
        if (scan == Scan::Failed)
            return false;
        if (scan == Scan::Element) {
            LinkChild(parent, m_aLastChild[parent], child);
            if (IsEmptyElem(child))
                m_aPos[parent].nEndL = m_aPos[child].nEndR + 1;
            else
                open.push_back(child);
            continue;
        }
        if (!ParseEndTag(parent))
            return false;
        open.pop_back();
        if (!open.empty())
            m_aPos[open.back()].nEndL = m_aPos[parent].nEndR + 1;
    }
    m_aPos[0].iElemChild = root;
    m_aLastChild[0] = root;
    return true;
}

// Finds the next element start from cursor, skipping text, processing
// instructions, comments, CDATA sections and document-type declarations. On
// ParentEnd the cursor stands at the '<' of the parent's end tag.
CMarkup::Scan CMarkup::ParseStartTag(int parent, int& cursor, int& entry)
{
    const std::string_view doc = m_strDoc;
    const int length = static_cast<int>(doc.size());
    for (;;) {
        const size_t lessThan = FindChar(doc, '<', size_t(cursor));
        if (lessThan == std::string_view::npos) {
            Fail("Element tag not found");
            return Scan::Failed;
        }
        cursor = static_cast<int>(lessThan);
        int pos = cursor + 1;
        Token token;
        if (!NextToken(doc, length, pos, token)) {
            Fail("Abrupt end within tag");
            return Scan::Failed;
        }
        if (token.quoted) {
            Fail("Tag starts with quote");
            return Scan::Failed;
        }
        const char first = doc[token.start];
        if (first == '?' || first == '!') {
            if (!SkipNode(cursor, cursor)) {
                Fail("Invalid node");
                return Scan::Failed;
            }
            continue;
        }
        if (first == '/')
            return Scan::ParentEnd;
        // Attributes are only looked at when asked for.
        const size_t greaterThan = FindChar(doc, '>', size_t(token.end));
        if (greaterThan == std::string_view::npos) {
            Fail("End of tag not found");
            return Scan::Failed;
        }
        entry = NewEntry();
        ElemPos& elem = m_aPos[entry];
        elem.nStartL = cursor;
        elem.nStartR = static_cast<int>(greaterThan);
        elem.iElemParent = parent;
        IndexName(entry, token);
        if (doc[greaterThan - 1] == '/') {
            elem.nEndL = elem.nStartR - 1;
            elem.nEndR = elem.nStartR;
        } else {
            // The content starts here; the children move it along.
            elem.nEndL = elem.nStartR + 1;
        }
        return Scan::Element;
    }
}

bool CMarkup::ParseEndTag(int entry)
{
    const std::string_view doc = m_strDoc;
    const int length = static_cast<int>(doc.size());
    const std::string_view name = TagName(entry);
    const size_t lessThan = FindChar(doc, '<', size_t(m_aPos[entry].nEndL));
    if (lessThan == std::string_view::npos)
        return Fail(WithName("End tag of %s element not found", name));
    m_aPos[entry].nEndL = static_cast<int>(lessThan);
    // Nearly every end tag is written "</name>"; others are read token by token.
    const size_t close = lessThan + 2 + name.size();
    if (!name.empty() && close < doc.size() && doc[lessThan + 1] == '/' && doc[close] == '>' &&
        SameChars(name, doc.data() + lessThan + 2)) {
        m_aPos[entry].nEndR = static_cast<int>(close);
        return true;
    }
    int pos = m_aPos[entry].nEndL + 1;
    int count = 0;
    Token token;
    while (NextToken(doc, length, pos, token)) {
        if (token.quoted)
            continue;
        const std::string_view text = TokenText(doc, token);
        ++count;
        if (count == 1) {
            if (text != "/")
                return Fail(WithName("Expecting end tag of element %s", name));
        } else if (count == 2) {
            if (!NameMatches(text, name))
                return Fail(WithName("End tag does not correspond to %s", name));
        } else if (text == ">") {
            m_aPos[entry].nEndR = token.start;
            return true;
        }
    }
    return Fail(WithName("End tag not completed for element %s", name));
}

bool CMarkup::SkipNode(int lessThan, int& end) const
{
    const std::string_view doc = m_strDoc;
    const int length = static_cast<int>(doc.size());
    if (length - (lessThan + 1) < 2)
        return false;
    auto runTo = [&](std::string_view marker) {
        const size_t at = doc.find(marker, lessThan);
        if (at == std::string_view::npos)
            return false;
        end = static_cast<int>(at + marker.size());
        return true;
    };
    const char first = doc[lessThan + 1];
    const char second = doc[lessThan + 2];
    if (first == '?')
        return runTo("?>");
    if (first != '!')
        return false;
    if (second == '[')
        return runTo("]]>");
    if (second == '-')
        return runTo("-->");
    // A document-type declaration: its internal subset in brackets may hold '>'.
    int depth = 0;
    int pos = lessThan + 2;
    Token token;
    while (NextToken(doc, length, pos, token)) {
        if (token.quoted)
            continue;
        const std::string_view text = TokenText(doc, token);
        if (text == ">" && depth == 0) {
            end = token.end;
            return true;
        }
        for (char c : text)
            depth += c == '[' ? 1 : c == ']' ? -1 : 0;
    }
    return false;
}

int CMarkup::NewEntry()
{
    if (m_iPosFree >= m_aPos.GetSize()) {
        const int grown = m_iPosFree + std::max(m_iPosFree / 2, 1);
        m_aPos.SetSize(grown);
        m_aLastChild.SetSize(grown);
    }
    const int entry = m_iPosFree++;
    m_aPos[entry] = ElemPos{};
    m_aLastChild[entry] = 0;
    return entry;
}

// Links child under parent after the sibling after, or first when after is 0.
void CMarkup::LinkChild(int parent, int after, int child)
{
    ElemPos& elem = m_aPos[child];
    elem.iElemParent = parent;
    if (after) {
        elem.iElemNext = m_aPos[after].iElemNext;
        m_aPos[after].iElemNext = child;
    } else {
        elem.iElemNext = m_aPos[parent].iElemChild;
        m_aPos[parent].iElemChild = child;
    }
    if (!elem.iElemNext)
        m_aLastChild[parent] = child;
}

bool CMarkup::IsEmptyElem(int index) const
{
    return m_aPos[index].nStartR == m_aPos[index].nEndL + 1;
}

void CMarkup::IndexName(int index, const Token& name)
{
    ElemPos& elem = m_aPos[index];
    elem.nNameOffset = name.start - elem.nStartL;
    elem.nNameLength = name.Length();
}

void CMarkup::IndexName(int index)
{
    const std::string_view doc = m_strDoc;
    int pos = m_aPos[index].nStartL + 1;
    Token token;
    if (NextToken(doc, static_cast<int>(doc.size()), pos, token))
        IndexName(index, token);
}

std::string_view CMarkup::TagName(int index) const
{
    const ElemPos& elem = m_aPos[index];
    return std::string_view(m_strDoc.data() + elem.nStartL + elem.nNameOffset, size_t(elem.nNameLength));
}

bool CMarkup::TagMatches(int index, const std::string& name) const
{
    return NameMatches(TagName(index), name);
}

// The attribute's value token: name, '=', quoted value, all inside the start
// tag. A value whose closing quote is missing from the start tag is not taken,
// so a later edit can never reach past the tag.
bool CMarkup::FindAttrib(int index, const std::string& name, Token& value) const
{
    const std::string_view doc = m_strDoc;
    const ElemPos& elem = m_aPos[index];
    const int limit = elem.nStartR + 1;
    int pos = elem.nStartL + 1;
    Token token;
    bool closed = true;
    if (!NextToken(doc, limit, pos, token))
        return false;
    while (NextToken(doc, limit, pos, token, &closed)) {
        if (!closed)
            return false;
        if (token.quoted)
            continue;
        const std::string_view text = TokenText(doc, token);
        if (text == "=")
            continue;
        if (text == ">" || text == "/" || text == "?")
            return false;
        if (!NameMatches(text, name))
            continue;
        if (!NextToken(doc, limit, pos, token))
            return false;
        if (!NextToken(doc, limit, pos, token, &closed) || !token.quoted || !closed)
            return false;
        value = token;
        return true;
    }
    return false;
}

bool CMarkup::FindElem(const std::string& name)
{
    const int length = OnlyMatchingLength(name);
    int index = m_iPos ? m_aPos[m_iPos].iElemNext : m_aPos[m_iPosParent].iElemChild;
    for (; index; index = m_aPos[index].iElemNext) {
        if (name.empty() || ((length < 0 || m_aPos[index].nNameLength == length) && TagMatches(index, name))) {
            m_iPos = index;
            m_iPosChild = 0;
            m_nNodeType = 1;
            return true;
        }
    }
    return false;
}

bool CMarkup::FindChildElem(const std::string& name)
{
    if (!m_iPos && !FindElem())
        return false;
    const int length = OnlyMatchingLength(name);
    int index = m_iPosChild ? m_aPos[m_iPosChild].iElemNext : m_aPos[m_iPos].iElemChild;
    for (; index; index = m_aPos[index].iElemNext) {
        if (name.empty() || ((length < 0 || m_aPos[index].nNameLength == length) && TagMatches(index, name))) {
            m_iPosChild = index;
            return true;
        }
    }
    return false;
}

bool CMarkup::IntoElem()
{
    if (!m_iPos)
        return false;
    m_iPosParent = m_iPos;
    m_iPos = m_iPosChild;
    m_iPosChild = 0;
    m_nNodeType = m_iPos ? 1 : 0;
    return true;
}

bool CMarkup::OutOfElem()
{
    if (!m_iPosParent)
        return false;
    m_iPosChild = m_iPos;
    m_iPos = m_iPosParent;
    m_iPosParent = m_aPos[m_iPos].iElemParent;
    m_nNodeType = 1;
    return true;
}

void CMarkup::ResetPos()
{
    m_iPosParent = 0;
    m_iPos = 0;
    m_iPosChild = 0;
    m_nNodeType = 0;
}

void CMarkup::ResetMainPos()
{
    m_iPos = 0;
    m_iPosChild = 0;
    m_nNodeType = 0;
}

// A saved position from another document (or a stale one) must not point the
// reads and edits at entries that are not there or not related as claimed.
bool CMarkup::SetPos(int parent, int element, int child)
{
    m_iPosParent = IsLive(parent) ? parent : 0;
    m_iPos = IsLive(element) && m_aPos[element].iElemParent == m_iPosParent ? element : 0;
    m_iPosChild = m_iPos && IsLive(child) && m_aPos[child].iElemParent == m_iPos ? child : 0;
    m_nNodeType = m_iPos ? 1 : 0;
    return m_iPos != 0;
}

std::string CMarkup::GetTagName() const
{
    return m_iPos ? std::string(TagName(m_iPos)) : std::string();
}

std::string CMarkup::GetData() const
{
    if (!m_iPos || m_aPos[m_iPos].iElemChild || IsEmptyElem(m_iPos))
        return {};
    const std::string_view doc = m_strDoc;
    const ElemPos& elem = m_aPos[m_iPos];
    const int content = elem.nStartR + 1;
    const int pos = SkipWhite(doc, content, elem.nEndL);
    constexpr std::string_view cdataOpen = "<![CDATA[";
    if (pos + 11 < elem.nEndL && doc[pos] == '<' && doc.compare(pos, cdataOpen.size(), cdataOpen) == 0) {
        const int inner = pos + static_cast<int>(cdataOpen.size());
        const std::string_view rest = doc.substr(inner, elem.nEndL - inner);
        const size_t close = rest.find("]]>");
        if (close != std::string_view::npos)
            return std::string(rest.substr(0, close));
    }
    return DecodeEntities(doc.substr(content, elem.nEndL - content));
}

std::string CMarkup::GetAttrib(const std::string& name) const
{
    Token value;
    if (!m_iPos || !FindAttrib(m_iPos, name, value))
        return {};
    return DecodeEntities(TokenText(m_strDoc, value));
}

int CMarkup::GetAttribInt(const std::string& name, int defaultValue) const
{
    const std::string text = GetAttrib(name);
    return text.empty() ? defaultValue : ToInt(text);
}

int CMarkup::GetAttribBool(const std::string& name, int defaultValue) const
{
    return GetAttribInt(name, defaultValue);
}

double CMarkup::GetAttribDouble(const std::string& name, double defaultValue) const
{
    const std::string text = GetAttrib(name);
    double value = defaultValue;
    if (!text.empty())
        ToFiniteDouble(text, value);
    return value;
}

std::string CMarkup::GetElemString(const std::string& name, const std::string& defaultValue)
{
    if (FindElem(name)) {
        std::string text = GetData();
        if (!text.empty())
            return text;
    }
    return defaultValue;
}

int CMarkup::GetElemInt(const std::string& name, int defaultValue)
{
    const std::string text = GetElemString(name, {});
    return text.empty() ? defaultValue : ToInt(text);
}

double CMarkup::GetElemDouble(const std::string& name, double defaultValue)
{
    const std::string text = GetElemString(name, {});
    double value = defaultValue;
    if (!text.empty())
        ToFiniteDouble(text, value);
    return value;
}

bool CMarkup::AddElem(const std::string& name, const std::string& text)
{
    const std::string escaped = EscapeText(text);
    const std::string line = ElementLine(name, escaped);
    const int parent = m_iPosParent;
    int entry = 0;
    int start = 0;
    if (parent == 0) {
        if (m_aPos[0].iElemChild)
            return false;
        start = static_cast<int>(m_strDoc.size());
        if (!Splice(start, 0, line))
            return false;
        entry = NewEntry();
        LinkChild(0, 0, entry);
    } else if (IsEmptyElem(parent)) {
        // "<P/>" becomes "<P>", the new line, "</P>", with P's tags on lines of their own.
        const std::string parentName(TagName(parent));
        const int slash = m_aPos[parent].nEndL;
        const std::string replacement = ">\r\n" + line + "</" + parentName;
        if (!Splice(slash, 1, replacement))
            return false;
        const int delta = static_cast<int>(replacement.size()) - 1;
        ShiftFollowing(parent, delta);
        ElemPos& elem = m_aPos[parent];
        elem.nStartR = slash;
        elem.nEndL = slash + 3 + static_cast<int>(line.size());
        elem.nEndR = slash + static_cast<int>(replacement.size());
        start = slash + 3;
        entry = NewEntry();
        LinkChild(parent, 0, entry);
    } else {
        const int after = m_iPos;
        const ElemPos& elem = m_aPos[parent];
        const bool noContent = elem.nStartR + 1 == elem.nEndL;
        int offset = after ? m_aPos[after].nEndR + 1 : elem.nEndL;
        // After a sibling, the new line goes after the line end that follows it.
        const int next = SkipWhite(m_strDoc, offset, static_cast<int>(m_strDoc.size()));
        if (next == static_cast<int>(m_strDoc.size()) || m_strDoc[next] == '<')
            offset = next;
        const std::string insert = noContent ? "\r\n" + line : line;
        if (!Splice(offset, 0, insert))
            return false;
        start = offset + (noContent ? 2 : 0);
        entry = NewEntry();
        LinkChild(parent, after ? after : m_aLastChild[parent], entry);
        ShiftFollowing(entry, static_cast<int>(insert.size()));
    }
    ElemPos& added = m_aPos[entry];
    const int nameLength = static_cast<int>(name.size());
    added.nStartL = start;
    IndexName(entry);
    if (escaped.empty()) {
        added.nStartR = start + nameLength + 2;
        added.nEndL = added.nStartR - 1;
        added.nEndR = added.nStartR;
    } else {
        added.nStartR = start + nameLength + 1;
        added.nEndL = added.nStartR + 1 + static_cast<int>(escaped.size());
        added.nEndR = added.nEndL + nameLength + 2;
    }
    m_iPos = entry;
    m_iPosChild = 0;
    m_nNodeType = 1;
    return true;
}

bool CMarkup::SetAttrib(const std::string& name, const std::string& value)
{
    if (!m_iPos)
        return false;
    const std::string escaped = EscapeAttrib(value);
    ElemPos& elem = m_aPos[m_iPos];
    Token token;
    int delta = 0;
    if (FindAttrib(m_iPos, name, token)) {
        if (!Splice(token.start, token.Length(), escaped))
            return false;
        delta = static_cast<int>(escaped.size()) - token.Length();
    } else {
        const std::string insert = " " + name + "=\"" + escaped + "\"";
        if (!Splice(IsEmptyElem(m_iPos) ? elem.nEndL : elem.nStartR, 0, insert))
            return false;
        delta = static_cast<int>(insert.size());
    }
    elem.nStartR += delta;
    elem.nEndL += delta;
    elem.nEndR += delta;
    for (int child = elem.iElemChild; child; child = m_aPos[child].iElemNext)
        ShiftSubtree(child, delta);
    ShiftFollowing(m_iPos, delta);
    return true;
}

bool CMarkup::Splice(int offset, int removeLength, const std::string& insert)
{
    if (m_strDoc.size() - removeLength + insert.size() > kMaxDocLength)
        return false;
    m_strDoc.replace(offset, removeLength, insert);
    return true;
}

// Moves every offset of root and its descendants, walking the links without
// recursion.
void CMarkup::ShiftSubtree(int root, int delta)
{
    int index = root;
    for (;;) {
        ElemPos& elem = m_aPos[index];
        elem.nStartL += delta;
        elem.nStartR += delta;
        elem.nEndL += delta;
        elem.nEndR += delta;
        if (elem.iElemChild) {
            index = elem.iElemChild;
            continue;
        }
        while (index != root && !m_aPos[index].iElemNext)
            index = m_aPos[index].iElemParent;
        if (index == root)
            return;
        index = m_aPos[index].iElemNext;
    }
}

// Moves everything that stands after the element in the document: the later
// siblings of it and of each enclosing element, and the enclosing end tags.
void CMarkup::ShiftFollowing(int index, int delta)
{
    while (index) {
        for (int sibling = m_aPos[index].iElemNext; sibling; sibling = m_aPos[sibling].iElemNext)
            ShiftSubtree(sibling, delta);
        const int parent = m_aPos[index].iElemParent;
        if (!parent)
            return;
        m_aPos[parent].nEndL += delta;
        m_aPos[parent].nEndR += delta;
        index = parent;
    }
}
