#include "MomentArmList.h"

#include "Markup.h"
#include "MomentArm.h"
#include "XMLOutFile.h"

CMomentArmList::~CMomentArmList()
{
    DeleteAll();
}

CMomentArm* CMomentArmList::GetArm(int index) const
{
    return static_cast<CMomentArm*>(GetAt(index));
}

void CMomentArmList::ReadXml(CMarkup& parser)
{
    parser.ResetMainPos();
    if (!parser.FindElem("MomentArms") || !parser.IntoElem())
        return;
    while (parser.FindElem("MomentArm")) {
        auto* arm = new CMomentArm;
        arm->ReadXml(parser);
        Add(arm);
    }
    parser.OutOfElem();
}

void CMomentArmList::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("MomentArms", parent);
    for (int i = 0; i < GetSize(); ++i)
        GetArm(i)->WriteXml(writer, node);
}

void CMomentArmList::CopyFrom(const CMomentArmList& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* arm = new CMomentArm;
        arm->CopyFrom(*other.GetArm(i));
        Add(arm);
    }
}
