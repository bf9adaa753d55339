/*
 * Supplies the defaults a request kind inherits when it has no fields, reply handling or script of
 * its own, and the string format the route file uses. ReadString and WriteString mirror each other
 * and must change together.
 */
#include "DUATSBase.h"

#include "FileNumbers.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"

#include <cstdint>
#include <vector>

std::string CDUATSBase::GetName() const
{
    return "Base Command";
}

void CDUATSBase::HandleReply(const char*, int) {}

// Consumes nothing and reports success, so a kind without stored fields does not count as damaged.
bool CDUATSBase::ReadBinary(CFile&)
{
    return true;
}

void CDUATSBase::WriteBinary(CFile&) const {}

void CDUATSBase::ReadXml(CXercesXMLParser&, CMarkupNode*) {}

void CDUATSBase::WriteXml(CXMLOutFile&, CMarkupNode*) const {}

CProcessList* CDUATSBase::BuildScript()
{
    auto* script = new CProcessList;
    // Refers to the request's own command text, which the next GetCommandLine call overwrites.
    const std::string& command = GetCommandLine();
    script->Add(new CProcessDUATCommand("quit)", command, GetName()));
    return script;
}

bool CDUATSBase::ReadString(CFile& file, std::string& text)
{
    std::int32_t length = 0;
    // Checked before the buffer is allocated, so a damaged length cannot ask for a huge block. The
    // sum is made in 64 bits, as adding 1 to the largest 32-bit length would overflow.
    if (!ReadFileInt32(file, length) || length < 0 ||
        static_cast<std::uint64_t>(length) + 1 > RemainingFileBytes(file))
        return false;
    std::vector<char> bytes(static_cast<size_t>(length) + 1);
    if (file.Read(bytes.data(), static_cast<unsigned>(bytes.size())) != bytes.size())
        return false;
    // Leaves out the final zero byte; on the failures above, text keeps its old value.
    text.assign(bytes.data(), static_cast<size_t>(length));
    return true;
}

void CDUATSBase::WriteString(CFile& file, const std::string& text)
{
    WriteFileInt32(file, static_cast<std::int32_t>(text.size()));
    // The extra byte is the zero from c_str: "BOS" takes 4 bytes of length and 4 of text.
    file.Write(text.c_str(), static_cast<unsigned>(text.size() + 1));
}
