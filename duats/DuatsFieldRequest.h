#pragma once
// A DUATS request whose stored form is a set of named fields: the binary
// form is a version number and the fields in the binary order, the XML form
// one child element per field in the XML order. A kind may store more after
// its fields (a product selection, a time zone).

#include "DUATSBase.h"
#include "DuatsFields.h"

class CDuatsFieldRequest : public CDUATSBase {
public:
    bool ReadBinary(CFile& file) override;
    void WriteBinary(CFile& file) const override;
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node) override;
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const override;

    const CDuatsFields& Fields() const { return m_fields; }
    CDuatsFields& Fields() { return m_fields; }

protected:
    virtual CDuatsFields::Order BinaryOrder() const = 0;
    virtual CDuatsFields::Order XmlOrder() const = 0;
    // What the kind stores after its fields.
    virtual bool ReadBinaryTail(CFile&) { return true; }
    virtual void WriteBinaryTail(CFile&) const {}
    virtual void ReadXmlTail(CXercesXMLParser&, CMarkupNode*) {}
    virtual void WriteXmlTail(CXMLOutFile&, CMarkupNode*) const {}

    CDuatsFields m_fields;
};
