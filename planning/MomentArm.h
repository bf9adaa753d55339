#pragma once
// One loading station of an aircraft (a seat, the baggage area, a fuel tank):
// the weight it holds by default, the weight loaded now and its arm from the
// datum. Weights in pounds, arms in inches.

#include "CoreObject.h"

#include <string>

class CMarkup;
class CMarkupNode;
class CXMLOutFile;

class CMomentArm : public CCoreObject {
public:
    CMomentArm() = default;

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    double GetDefaultWeight() const { return m_dDefaultWeight; }
    void SetDefaultWeight(double weight) { m_dDefaultWeight = weight; }
    double GetInches() const { return m_dInches; }
    void SetInches(double inches) { m_dInches = inches; }
    double GetLoadedWeight() const { return m_dLoadedWeight; }
    void SetLoadedWeight(double weight) { m_dLoadedWeight = weight; }
    // Sets the default and the loaded weight alike.
    void InitWeight(double weight);

    // Reads the "MomentArm" element that is the parser's current element. A
    // station saved without a loaded weight starts loaded with its default.
    void ReadXml(CMarkup& parser);
    // Adds a "MomentArm" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    void CopyFrom(const CMomentArm& other);

private:
    std::string m_strName;
    double m_dDefaultWeight = 0;
    double m_dInches = 0;
    double m_dLoadedWeight = 0;
};
