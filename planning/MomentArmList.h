#pragma once
// The loading stations of an aircraft, in their order. Owns them.

#include "CoreList.h"

class CMarkup;
class CMarkupNode;
class CMomentArm;
class CXMLOutFile;

class CMomentArmList : public CCoreList {
public:
    CMomentArmList() = default;
    ~CMomentArmList() override;
    CMomentArmList(const CMomentArmList&) = delete;
    CMomentArmList& operator=(const CMomentArmList&) = delete;

    CMomentArm* GetArm(int index) const;

    // Looks for "MomentArms" among all children of the parser's current
    // parent, wherever it stands, and appends every station in it.
    void ReadXml(CMarkup& parser);
    // Adds the "MomentArms" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    // Replaces its stations by copies of the other's.
    void CopyFrom(const CMomentArmList& other);
};
