#pragma once
// The centre-of-gravity envelope of an aircraft: the corners of the polygon of
// allowed weight and arm, in polygon order. Owns them.

#include "CoreList.h"

class CCGPoint;
class CGDImage;
class CMarkup;
class CMarkupNode;
class CXMLOutFile;

class CCGEnvelope : public CCoreList {
public:
    CCGEnvelope() = default;
    ~CCGEnvelope() override;
    CCGEnvelope(const CCGEnvelope&) = delete;
    CCGEnvelope& operator=(const CCGEnvelope&) = delete;

    CCGPoint* GetPoint(int index) const;

    // Finds "Envelope" after the parser's current element and appends every
    // corner in it; nothing when the section is not found there.
    void ReadXml(CMarkup& parser);
    // Adds the "Envelope" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    // Replaces its corners by copies of the other's.
    void CopyFrom(const CCGEnvelope& other);

    // A new width x height chart of the envelope, weight up the left side
    // and arm along the bottom, with up to two loadings marked (a mark whose
    // weight is not above 0 is left out). The caller owns the image.
    CGDImage* CreateChartImage(int width, int height, double weight1, double arm1, double weight2,
                               double arm2) const;
};
