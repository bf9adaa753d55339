#pragma once
// The stored fields of a DUATS request, named by their XML elements: texts
// and 32-bit numbers. The binary form lists them in one fixed order, the XML
// form in another; each request gives its two orders. In a binary order a
// name led by "#" is a text field stored as a 32-bit number.

#include <span>
#include <string>
#include <vector>

class CFile;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDuatsFields {
public:
    using Order = std::span<const char* const>;

    // A number whose element a stored request lacks reads as whenMissing.
    void AddText(const char* element, std::string value = {});
    void AddNumber(const char* element, int value, int whenMissing = 0);

    const std::string& Text(const char* element) const;
    void SetText(const char* element, std::string value);
    int Number(const char* element) const;
    void SetNumber(const char* element, int value);

    // False when the stored fields are damaged.
    bool ReadBinary(CFile& file, Order order);
    void WriteBinary(CFile& file, Order order) const;
    // Every field by its element, in any order; a missing text reads empty.
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node, Order order) const;

private:
    struct SField {
        std::string element;
        bool number = false;
        std::string text;
        int value = 0;
        int whenMissing = 0;
    };
    SField& Find(const char* element);
    const SField& Find(const char* element) const;

    std::vector<SField> m_fields;
};
