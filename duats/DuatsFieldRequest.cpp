/*
 * Fixes the stored layout for the request kinds: version, fields, then whatever the kind's tail
 * hook adds, in the same sequence for reading and writing.
 */
#include "DuatsFieldRequest.h"

#include "FileNumbers.h"

bool CDuatsFieldRequest::ReadBinary(CFile& file)
{
    std::int32_t version = 0;
    // Stops at the first part that fails, leaving earlier fields already changed; the version's
    // value is not examined.
    return ReadFileInt32(file, version) && m_fields.ReadBinary(file, BinaryOrder()) && ReadBinaryTail(file);
}

void CDuatsFieldRequest::WriteBinary(CFile& file) const
{
    WriteFileInt32(file, 1);
    m_fields.WriteBinary(file, BinaryOrder());
    WriteBinaryTail(file);
}

void CDuatsFieldRequest::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    m_fields.ReadXml(parser, node);
    ReadXmlTail(parser, node);
}

void CDuatsFieldRequest::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    m_fields.WriteXml(writer, node, XmlOrder());
    WriteXmlTail(writer, node);
}
