/*
 * Gives the tests a small request that builds a command line and stores itself in both forms, and
 * makes it known to CDuatsRequestKinds for chosen type ids. Registered kinds start with an empty
 * location, which ReadBinary or ReadXml then fills.
 */
#include "TestRequest.h"

#include "DuatsRequestKinds.h"
#include "FileNumbers.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

std::string& CTestRequest::GetCommandLine()
{
    // The text is rebuilt on each call: location SEA with zone letter P gives #ABBL\SEA\P\.
    m_strCommandText = "#ABBL\\" + m_strLocation + "\\" + m_zone.GetZoneLetter() + "\\";
    return m_strCommandText;
}

bool CTestRequest::ReadBinary(CFile& file)
{
    std::int32_t version = 0;
    // Reads in the order WriteBinary writes, and stops at the first part that fails.
    return ReadFileInt32(file, version) && ReadString(file, m_strLocation) && m_zone.ReadBinary(file);
}

void CTestRequest::WriteBinary(CFile& file) const
{
    WriteFileInt32(file, 1);
    WriteString(file, m_strLocation);
    m_zone.WriteBinary(file);
}

void CTestRequest::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    m_strLocation = parser.GetChildString("Location", node, "");
    m_zone.ReadXml(parser, node);
}

void CTestRequest::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    writer.AddChildString(node, "Location", m_strLocation);
    m_zone.WriteXml(writer, node);
}

CTestRequestKinds::CTestRequestKinds(std::vector<int> typeIds) : m_typeIds(std::move(typeIds))
{
    for (int typeId : m_typeIds)
        CDuatsRequestKinds::Register(typeId, [](int id, const SDuatsRequestFolders&) { return new CTestRequest(id, ""); });
}

CTestRequestKinds::~CTestRequestKinds()
{
    for (int typeId : m_typeIds)
        CDuatsRequestKinds::Unregister(typeId);
}
