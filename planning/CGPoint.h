#pragma once
// One corner of the centre-of-gravity envelope: a weight in pounds at an arm
// in inches from the datum.

#include "CoreObject.h"

class CMarkup;
class CMarkupNode;
class CXMLOutFile;

class CCGPoint : public CCoreObject {
public:
    CCGPoint() = default;
    CCGPoint(double weight, double inches) : m_dWeight(weight), m_dInches(inches) {}

    double GetWeight() const { return m_dWeight; }
    void SetWeight(double weight) { m_dWeight = weight; }
    double GetInches() const { return m_dInches; }
    void SetInches(double inches) { m_dInches = inches; }

    // Reads the "EnvPt" element that is the parser's current element.
    void ReadXml(CMarkup& parser);
    // Adds an "EnvPt" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    void CopyFrom(const CCGPoint& other);

private:
    double m_dWeight = 0;
    double m_dInches = 0;
};
