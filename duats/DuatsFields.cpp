/*
 * Keeps a request's fields in a small list searched by element name and moves them to and from
 * both stored forms. Binary data carries no names, so the order passed in decides which field each
 * value belongs to, and reading and writing must use the same one. XML is read by name from the
 * list itself, and an order matters only when writing it.
 */
#include "DuatsFields.h"

#include "DUATSBase.h"
#include "FileNumbers.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A text field that the binary form keeps as a number.
bool IsStoredAsNumber(const char* name)
{
    return name[0] == '#';
}

// Drops the "#" mark, so "#Altitude" and "Altitude" find the same field.
const char* ElementOf(const char* name)
{
    return IsStoredAsNumber(name) ? name + 1 : name;
}

} // namespace

void CDuatsFields::AddText(const char* element, std::string value)
{
    m_fields.push_back({element, false, std::move(value), 0, 0});
}

// The value is what a new request starts with; whenMissing is what an XML request lacking the
// element gets, and the two may differ.
void CDuatsFields::AddNumber(const char* element, int value, int whenMissing)
{
    m_fields.push_back({element, true, {}, value, whenMissing});
}

CDuatsFields::SField& CDuatsFields::Find(const char* element)
{
    // Shares the const search; casting the const away is sound because this overload runs only on
    // a non-const object.
    return const_cast<SField&>(static_cast<const CDuatsFields*>(this)->Find(element));
}

const CDuatsFields::SField& CDuatsFields::Find(const char* element) const
{
    // The first match wins, so a second field added under the same name would never be found. An
    // unknown name is a programming error and throws rather than reading as empty.
    const auto field = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const SField& candidate) { return candidate.element == element; });
    if (field == m_fields.end())
        throw std::logic_error(std::string("a DUATS request has no field ") + element);
    return *field;
}

// The reference points into the field list, so adding another field may invalidate it.
const std::string& CDuatsFields::Text(const char* element) const
{
    return Find(element).text;
}

void CDuatsFields::SetText(const char* element, std::string value)
{
    Find(element).text = std::move(value);
}

int CDuatsFields::Number(const char* element) const
{
    return Find(element).value;
}

void CDuatsFields::SetNumber(const char* element, int value)
{
    Find(element).value = value;
}

bool CDuatsFields::ReadBinary(CFile& file, Order order)
{
    for (const char* name : order) {
        SField& field = Find(ElementOf(name));
        std::int32_t value = 0;
        // Both sorts take one 32-bit number from the file; they differ only in whether it lands in
        // value or, as decimal digits, in text.
        if (field.number || IsStoredAsNumber(name)) {
            if (!ReadFileInt32(file, value))
                return false;
            if (field.number)
                field.value = value;
            else
                field.text = std::to_string(value);
        } else if (!CDUATSBase::ReadString(file, field.text)) {
            return false;
        }
    }
    return true;
}

void CDuatsFields::WriteBinary(CFile& file, Order order) const
{
    for (const char* name : order) {
        const SField& field = Find(ElementOf(name));
        // A marked text survives only as its leading number: "85" comes back as "85", "0130" as
        // "130", and an empty text as "0".
        if (field.number)
            WriteFileInt32(file, field.value);
        else if (IsStoredAsNumber(name))
            WriteFileInt32(file, static_cast<std::int32_t>(std::atol(field.text.c_str())));
        else
            CDUATSBase::WriteString(file, field.text);
    }
}

void CDuatsFields::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    for (SField& field : m_fields) {
        if (field.number)
            field.value = parser.GetChildInt(field.element, node, field.whenMissing);
        else
            field.text = parser.GetChildString(field.element, node, "");
    }
}

void CDuatsFields::WriteXml(CXMLOutFile& writer, CMarkupNode* node, Order order) const
{
    for (const char* element : order) {
        // Names are looked up as they stand here, so an XML order must not use the "#" mark.
        const SField& field = Find(element);
        if (field.number)
            writer.AddChildInt(node, field.element, field.value);
        else
            writer.AddChildString(node, field.element, field.text);
    }
}
