#pragma once
// A request kind for the tests: a location and a time zone, stored in both
// forms of the route file, asking for a location briefing.

#include "DUATSBase.h"
#include "TimeZone.h"

#include <vector>

class CTestRequest : public CDUATSBase {
public:
    CTestRequest(int typeId, std::string location) : m_nTypeId(typeId), m_strLocation(std::move(location)) {}

    std::string GetName() const override { return "Test WX: " + m_strLocation; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return m_nTypeId; }
    bool ReadBinary(CFile& file) override;
    void WriteBinary(CFile& file) const override;
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node) override;
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const override;

    const std::string& GetLocation() const { return m_strLocation; }
    CTimeZone& GetZone() { return m_zone; }

private:
    int m_nTypeId;
    std::string m_strLocation;
    CTimeZone m_zone;
};

// Registers the test kind for the type ids while it lives.
class CTestRequestKinds {
public:
    explicit CTestRequestKinds(std::vector<int> typeIds);
    ~CTestRequestKinds();

private:
    std::vector<int> m_typeIds;
};
