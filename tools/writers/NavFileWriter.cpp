#include "NavFileWriter.h"

#include "NavDataScramble.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>

namespace {

bool ReadInt(const std::string& text, std::int32_t& value)
{
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || number < INT32_MIN || number > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

bool ReadReal(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value);
}

bool ReadMicroDegrees(const std::string& text, std::int32_t& value)
{
    double degrees = 0;
    if (!ReadReal(text, degrees) || std::fabs(degrees) > 360)
        return false;
    value = static_cast<std::int32_t>(std::llround(degrees * 1e6));
    return true;
}

// The sort key of a row, in the unit the file stores.
double SortValue(const SNavField& field, const std::string& text)
{
    std::int32_t micro = 0;
    double real = 0;
    if (field.kind == SNavField::Kind::MicroDegrees && ReadMicroDegrees(text, micro))
        return micro;
    if (field.kind == SNavField::Kind::Int && ReadInt(text, micro))
        return micro;
    return ReadReal(text, real) ? real : 0;
}

} // namespace

int SNavField::Bytes() const
{
    switch (kind) {
    case Kind::Real:
        return 8;
    case Kind::Skip:
        return skipBytes;
    default:
        return 4;
    }
}

int SNavFileLayout::RecordBytes() const
{
    int total = 0;
    for (const SNavField& field : fields)
        total += field.Bytes();
    return total;
}

Bytes IndexedNavFileBytes(std::int32_t leadingWord, std::int32_t cycle, std::int32_t recordCount,
                          const Bytes& plainRecords, const std::vector<SNameEntry>& names)
{
    Bytes nameBlock, offsets;
    for (const SNameEntry& entry : names) {
        AppendInt32(offsets, static_cast<std::int32_t>(nameBlock.size()));
        AppendBytes(nameBlock, entry.text.c_str(), entry.text.size() + 1);
        AppendInt32(nameBlock, static_cast<std::int32_t>(entry.records.size()));
        for (std::int32_t record : entry.records)
            AppendInt32(nameBlock, record);
    }

    Bytes out;
    AppendInt32(out, leadingWord);
    AppendInt32(out, cycle);
    AppendInt32(out, recordCount);
    Bytes records = plainRecords;
    ScrambleNavBlock(records.data(), records.size());
    AppendBytes(out, records.data(), records.size());
    AppendInt32(out, static_cast<std::int32_t>(names.size()));
    ScrambleNavBlock(offsets.data(), offsets.size());
    AppendBytes(out, offsets.data(), offsets.size());
    AppendInt32(out, static_cast<std::int32_t>(nameBlock.size()));
    ScrambleNavBlock(nameBlock.data(), nameBlock.size());
    AppendBytes(out, nameBlock.data(), nameBlock.size());
    return out;
}

bool BuildIndexedNavFile(const SNavFileLayout& layout, const SCsvTable& table, std::int32_t leadingWord,
                         std::int32_t cycle, Bytes& content, std::string& error)
{
    std::vector<int> columns;
    int sortField = -1;
    for (size_t f = 0; f < layout.fields.size(); ++f) {
        const SNavField& field = layout.fields[f];
        const int column = field.kind == SNavField::Kind::Skip ? -1 : table.Column(field.column);
        if (field.kind != SNavField::Kind::Skip && column < 0) {
            error = "no column \"" + field.column + "\"";
            return false;
        }
        if (field.sortKey)
            sortField = static_cast<int>(f);
        columns.push_back(column);
    }
    if (sortField < 0) {
        error = "no field is the sort key";
        return false;
    }

    // Records in ascending order of the sort key; rows of one key keep their order.
    std::vector<size_t> order(table.rows.size());
    std::iota(order.begin(), order.end(), 0);
    const SNavField& key = layout.fields[sortField];
    const int keyColumn = columns[sortField];
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return SortValue(key, table.rows[a][keyColumn]) < SortValue(key, table.rows[b][keyColumn]);
    });

    // Name entries in byte order, each listing its records in record order.
    std::map<std::string, std::vector<std::int32_t>> names;
    for (size_t r = 0; r < order.size(); ++r)
        for (size_t f = 0; f < layout.fields.size(); ++f)
            if (layout.fields[f].kind == SNavField::Kind::Name) {
                const std::string& text = table.rows[order[r]][columns[f]];
                std::vector<std::int32_t>& records = names[text];
                if (!text.empty() && (records.empty() || records.back() != std::int32_t(r)))
                    records.push_back(static_cast<std::int32_t>(r));
            }
    names.erase(std::string());
    std::map<std::string, std::int32_t> nameIndex;
    std::vector<SNameEntry> entries;
    for (auto& [text, records] : names) {
        nameIndex[text] = static_cast<std::int32_t>(entries.size());
        entries.push_back({text, records});
    }

    Bytes records;
    for (size_t r = 0; r < order.size(); ++r) {
        const std::vector<std::string>& row = table.rows[order[r]];
        for (size_t f = 0; f < layout.fields.size(); ++f) {
            const SNavField& field = layout.fields[f];
            const std::string text = columns[f] < 0 ? std::string() : row[columns[f]];
            std::int32_t number = 0;
            double real = 0;
            bool ok = true;
            switch (field.kind) {
            case SNavField::Kind::Name:
                AppendInt32(records, text.empty() ? -1 : nameIndex[text]);
                break;
            case SNavField::Kind::Int:
                ok = ReadInt(text, number);
                AppendInt32(records, number);
                break;
            case SNavField::Kind::MicroDegrees:
                ok = ReadMicroDegrees(text, number);
                AppendInt32(records, number);
                break;
            case SNavField::Kind::Real:
                ok = ReadReal(text, real);
                AppendDouble(records, real);
                break;
            case SNavField::Kind::Skip:
                records.insert(records.end(), size_t(std::max(field.skipBytes, 0)), 0);
                break;
            }
            if (!ok) {
                error = "row " + std::to_string(order[r] + 1) + ", column \"" + field.column + "\": \"" + text +
                        "\" is not a number";
                return false;
            }
        }
    }
    content = IndexedNavFileBytes(leadingWord, cycle, static_cast<std::int32_t>(order.size()), records, entries);
    return true;
}
