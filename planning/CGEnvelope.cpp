#include "CGEnvelope.h"

#include "CGPoint.h"
#include "Markup.h"
#include "XMLOutFile.h"

CCGEnvelope::~CCGEnvelope()
{
    DeleteAll();
}

CCGPoint* CCGEnvelope::GetPoint(int index) const
{
    return static_cast<CCGPoint*>(GetAt(index));
}

void CCGEnvelope::ReadXml(CMarkup& parser)
{
    if (!parser.FindElem("Envelope") || !parser.IntoElem())
        return;
    while (parser.FindElem("EnvPt")) {
        auto* point = new CCGPoint;
        point->ReadXml(parser);
        Add(point);
    }
    parser.OutOfElem();
}

void CCGEnvelope::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("Envelope", parent);
    for (int i = 0; i < GetSize(); ++i)
        GetPoint(i)->WriteXml(writer, node);
}

void CCGEnvelope::CopyFrom(const CCGEnvelope& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* point = new CCGPoint;
        point->CopyFrom(*other.GetPoint(i));
        Add(point);
    }
}
