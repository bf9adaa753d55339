#include "TFRObject.h"

#include "RootTime.h"
#include "TFRLog.h"
#include "TFRShapeObject.h"
#include "Token.h"
#include "TrimBlanks.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <cctype>

namespace {

// "5/13/2012 2:30:00 PM" as "5/13/2012 1430 UTC"; empty when the date, the
// time or the AM/PM part is missing.
std::string ConvertTime(const std::string& text)
{
    const CTokenList parts(text, ' ');
    if (parts.GetSize() < 3)
        return {};
    const CTokenList date(parts.GetToken(0), '/');
    const CTokenList time(parts.GetToken(1), ':');
    if (date.GetSize() < 3 || time.GetSize() < 3)
        return {};
    int hour = static_cast<int>(time.GetTokenLong(0));
    // 12 AM is the first hour of the day, 12 PM the thirteenth.
    if (parts.GetToken(2) == "PM" && hour >= 1 && hour <= 11)
        hour += 12;
    else if (parts.GetToken(2) == "AM" && hour == 12)
        hour = 0;
    const CRootTime when(static_cast<int>(date.GetTokenLong(2)), static_cast<int>(date.GetTokenLong(0)),
                         static_cast<int>(date.GetTokenLong(1)), hour, static_cast<int>(time.GetTokenLong(1)),
                         static_cast<int>(time.GetTokenLong(2)));
    return when.FormatUTC();
}

// The time of an element, in UTC. A word in place of a time ("Permanent")
// is kept as it stands: left out, a restriction without end would read as
// one whose end is not known. A time that cannot be read is left out.
std::string ReadTime(CXercesXMLParser* parser, CMarkupNode* node, const std::string& name)
{
    CMarkupNode* element = parser->FindChildNode(name, node);
    if (!element)
        return {};
    const std::string text = TrimBlanks(parser->GetChildString("TEXT", element, {}));
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    return hasDigit ? ConvertTime(text) : text;
}

} // namespace

CTFRObject::~CTFRObject()
{
    m_shapes.DeleteAll();
}

const CTFRShapeObject* CTFRObject::GetShape(int index) const
{
    if (index < 0 || index >= m_shapes.GetSize())
        return nullptr;
    return static_cast<const CTFRShapeObject*>(m_shapes.GetAt(index));
}

void CTFRObject::ReadXml(CXercesXMLParser* parser, CMarkupNode* node)
{
    if (!parser || !node)
        return;
    m_strId = parser->GetChildString("ID", node, {});
    m_strVerified = parser->GetChildString("VERIFIED", node, {});
    m_strNotice = TrimBlanks(parser->GetChildString("NID", node, {}));
    m_strName = parser->GetChildString("NAME", node, {});
    m_strComment = parser->GetChildString("COMMENT", node, {});
    m_strAccess = parser->GetChildString("ACCESS", node, {});
    m_strAppearance = parser->GetChildString("APPEAR", node, {});
    m_strType = parser->GetChildString("TYPE", node, {});
    m_strMinAltitude = parser->GetChildString("MINALT", node, {});
    m_strMaxAltitude = parser->GetChildString("MAXALT", node, {});
    m_strSegments = parser->GetChildString("SEGS", node, {});
    m_strBoundary = parser->GetChildString("BOUND", node, {});
    m_strSource = parser->GetChildString("SRC", node, {});
    m_strSubmitId = parser->GetChildString("SUBMITID", node, {});
    m_strSubmitHost = parser->GetChildString("SUBMITHOST", node, {});
    m_strActive = ReadTime(parser, node, "ACTIVE");
    m_strExpires = ReadTime(parser, node, "EXPIRES");
    ParseBoundary(m_strBoundary);
}

void CTFRObject::ParseBoundary(std::string& text)
{
    int items = 0;
    for (int i = 0; i < GetShapeCount(); ++i)
        items += GetShape(i)->GetPointCount() + 1;
    // Read by position and cleared once: cutting the text at every shape
    // would copy a long boundary over and over.
    for (std::size_t pos = 0; pos < text.size();) {
        if (items >= kMaxBoundaryItems) {
            WriteTFRLog("restriction " + m_strId + ": boundary cut after " + std::to_string(items)
                        + " points and shapes");
            break;
        }
        auto* shape = new CTFRShapeObject;
        pos = shape->Parse(text, pos, kMaxBoundaryItems - items);
        if (shape->GetPointCount() == 0) {
            // Nothing to draw or hit.
            delete shape;
            continue;
        }
        items += shape->GetPointCount() + 1;
        m_shapes.Add(shape);
    }
    text.clear();
}
