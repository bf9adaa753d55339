#include "AirportDetailWriter.h"

#include "CommItem.h"
#include "CommList.h"
#include "NavFileWriter.h"
#include "SidStarList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <vector>

namespace {

constexpr int kShortIdentBytes = 8;
constexpr int kRunwayIdentBytes = 24;
constexpr int kProcedureTextBytes = 50;

// Reads the named columns of a table's rows; the first problem is kept.
class CRowReader {
public:
    CRowReader(const SCsvTable& table, std::string& error) : m_table(table), m_error(error) {}

    bool HasColumns(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            if (m_table.Column(name) < 0)
                return Fail(std::string("no column \"") + name + "\"");
        return true;
    }

    const std::string& Text(size_t row, const char* column) const
    {
        return m_table.rows[row][size_t(m_table.Column(column))];
    }

    bool Real(size_t row, const char* column, double& value)
    {
        const std::string& text = Text(row, column);
        char* end = nullptr;
        value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(value))
            return Fail(Where(row, column) + "\"" + text + "\" is not a number");
        return true;
    }

    // The text into a zero-terminated field of width bytes.
    bool FixedText(size_t row, const char* column, int width, Bytes& out)
    {
        const std::string& text = Text(row, column);
        if (text.size() >= size_t(width))
            return Fail(Where(row, column) + "\"" + text + "\" is longer than " + std::to_string(width - 1));
        AppendBytes(out, text.data(), text.size());
        out.insert(out.end(), size_t(width) - text.size(), 0);
        return true;
    }

    bool Fail(const std::string& problem)
    {
        m_error = problem;
        return false;
    }

    static std::string Where(size_t row, const char* column)
    {
        return "row " + std::to_string(row + 1) + ", column \"" + column + "\": ";
    }

    // Row numbers sorted by the column's text in byte order, ties in row order.
    std::vector<size_t> SortedBy(const char* column) const
    {
        std::vector<size_t> order(m_table.rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return Text(a, column) < Text(b, column); });
        return order;
    }

private:
    const SCsvTable& m_table;
    std::string& m_error;
};

void AppendLeading(Bytes& out, std::int32_t leadingWord, std::int32_t cycle)
{
    AppendInt32(out, leadingWord);
    AppendInt32(out, cycle);
}

int KindCode(const std::string& name)
{
    for (int kind = 0; kind <= CCommItem::kLastKind; ++kind)
        if (CCommItem::GetTypeName(kind) == name)
            return kind;
    return -1;
}

bool BuildComm(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
               std::string& error)
{
    CRowReader rows(table, error);
    if (!rows.HasColumns({"ident", "kind", "mhz"}))
        return false;
    // An airport's rows, in order, make its one record.
    std::map<std::string, std::vector<size_t>> airports;
    for (size_t row : rows.SortedBy("ident"))
        airports[rows.Text(row, "ident")].push_back(row);

    Bytes records;
    for (const auto& [ident, frequencies] : airports) {
        if (frequencies.size() > size_t(CCommList::kMaxFrequencies))
            return rows.Fail(ident + " has more than " + std::to_string(CCommList::kMaxFrequencies) + " frequencies");
        if (!rows.FixedText(frequencies.front(), "ident", kShortIdentBytes, records))
            return false;
        AppendInt32(records, static_cast<std::int32_t>(frequencies.size()));
        Bytes kinds(CCommList::kMaxFrequencies, 0), mhz;
        for (size_t i = 0; i < frequencies.size(); ++i) {
            const int kind = KindCode(rows.Text(frequencies[i], "kind"));
            if (kind < 0)
                return rows.Fail(CRowReader::Where(frequencies[i], "kind") + "no kind \"" +
                                 rows.Text(frequencies[i], "kind") + "\"");
            kinds[i] = static_cast<unsigned char>(kind);
            double value = 0;
            if (!rows.Real(frequencies[i], "mhz", value))
                return false;
            AppendDouble(mhz, value);
        }
        mhz.resize(size_t(CCommList::kMaxFrequencies) * 8, 0);
        AppendBytes(records, kinds.data(), kinds.size());
        AppendBytes(records, mhz.data(), mhz.size());
    }
    AppendLeading(content, leadingWord, cycle);
    AppendInt32(content, static_cast<std::int32_t>(airports.size()));
    AppendBytes(content, records.data(), records.size());
    return true;
}

bool BuildRunway(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
                 std::string& error)
{
    CRowReader rows(table, error);
    if (!rows.HasColumns({"ident", "lat1", "lon1", "lat2", "lon2"}))
        return false;
    Bytes records;
    for (size_t row : rows.SortedBy("ident")) {
        if (!rows.FixedText(row, "ident", kRunwayIdentBytes, records))
            return false;
        double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
        if (!rows.Real(row, "lat1", lat1) || !rows.Real(row, "lon1", lon1) || !rows.Real(row, "lat2", lat2) ||
            !rows.Real(row, "lon2", lon2))
            return false;
        AppendDouble(records, lat1);
        AppendDouble(records, lon1);
        records.insert(records.end(), 8, 0);
        AppendDouble(records, lat2);
        AppendDouble(records, lon2);
        records.insert(records.end(), 16, 0);
    }
    AppendLeading(content, leadingWord, cycle);
    AppendInt32(content, static_cast<std::int32_t>(table.rows.size()));
    AppendBytes(content, records.data(), records.size());
    return true;
}

bool BuildRemarks(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
                  std::string& error)
{
    CRowReader rows(table, error);
    if (!rows.HasColumns({"ident", "first", "second"}))
        return false;
    const std::vector<size_t> order = rows.SortedBy("ident");

    // Name entries in byte order, each listing the records that use it.
    std::map<std::string, std::vector<std::int32_t>> texts;
    for (size_t r = 0; r < order.size(); ++r)
        for (const char* column : {"first", "second"}) {
            const std::string& text = rows.Text(order[r], column);
            std::vector<std::int32_t>& records = texts[text];
            if (records.empty() || records.back() != std::int32_t(r))
                records.push_back(static_cast<std::int32_t>(r));
        }
    texts.erase(std::string());
    std::map<std::string, std::int32_t> entryOf;
    std::vector<SNameEntry> entries;
    for (const auto& [text, records] : texts) {
        entryOf[text] = static_cast<std::int32_t>(entries.size());
        entries.push_back({text, records});
    }

    Bytes records;
    for (size_t row : order) {
        if (!rows.FixedText(row, "ident", kShortIdentBytes, records))
            return false;
        for (const char* column : {"first", "second"}) {
            const std::string& text = rows.Text(row, column);
            AppendInt32(records, text.empty() ? -1 : entryOf[text]);
        }
    }
    content = IndexedNavFileBytes(leadingWord, cycle, static_cast<std::int32_t>(order.size()), records, entries);
    return true;
}

bool BuildProcedures(const SCsvTable& table, Bytes& content, std::string& error)
{
    CRowReader rows(table, error);
    if (!rows.HasColumns({"airport", "procedure", "second", "fix", "lat", "lon"}))
        return false;

    // Consecutive rows of one airport and procedure make one procedure.
    struct SProcedure {
        std::string ident;
        Bytes block;
        std::int32_t fixCount = 0;
    };
    std::vector<SProcedure> procedures;
    std::map<std::pair<std::string, std::string>, bool> seen;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const std::string& airport = rows.Text(row, "airport");
        const std::string& name = rows.Text(row, "procedure");
        if (row == 0 || airport != rows.Text(row - 1, "airport") || name != rows.Text(row - 1, "procedure")) {
            if (seen[{airport, name}])
                return rows.Fail(CRowReader::Where(row, "procedure") + name + " of " + airport +
                                 " stands in two places");
            seen[{airport, name}] = true;
            SProcedure procedure{CSidStarList::GetIndexIdent(airport), {}, 0};
            const bool second = !rows.Text(row, "second").empty();
            AppendInt32(procedure.block, second ? 2 : 1);
            AppendInt32(procedure.block, 0);   // the fix count, counted below
            if (!rows.FixedText(row, "procedure", kProcedureTextBytes, procedure.block) ||
                (second && !rows.FixedText(row, "second", kProcedureTextBytes, procedure.block)))
                return false;
            if (procedure.ident.size() >= size_t(kShortIdentBytes))
                return rows.Fail(CRowReader::Where(row, "airport") + "\"" + airport + "\" is too long");
            procedures.push_back(procedure);
        }
        SProcedure& procedure = procedures.back();
        double latitude = 0, longitude = 0;
        if (!rows.FixedText(row, "fix", kProcedureTextBytes, procedure.block) || !rows.Real(row, "lat", latitude) ||
            !rows.Real(row, "lon", longitude))
            return false;
        AppendDouble(procedure.block, latitude);
        AppendDouble(procedure.block, longitude);
        PutInt32(procedure.block, 4, ++procedure.fixCount);
    }

    // The index first, then the blocks; positions count from the start of
    // the data.
    AppendInt32(content, 0);
    AppendInt32(content, static_cast<std::int32_t>(procedures.size()));
    std::size_t position = content.size() + procedures.size() * 12;
    for (const SProcedure& procedure : procedures) {
        AppendBytes(content, procedure.ident.c_str(), procedure.ident.size());
        content.insert(content.end(), size_t(kShortIdentBytes) - procedure.ident.size(), 0);
        AppendInt32(content, static_cast<std::int32_t>(position));
        position += procedure.block.size();
    }
    for (const SProcedure& procedure : procedures)
        AppendBytes(content, procedure.block.data(), procedure.block.size());
    return true;
}

} // namespace

bool BuildAirportDetailFile(const std::string& format, const SCsvTable& table, std::int32_t leadingWord,
                            std::int32_t cycle, Bytes& content, std::string& error)
{
    content.clear();
    if (format == "comm")
        return BuildComm(table, leadingWord, cycle, content, error);
    if (format == "runway")
        return BuildRunway(table, leadingWord, cycle, content, error);
    if (format == "remarks")
        return BuildRemarks(table, leadingWord, cycle, content, error);
    if (format == "procedures")
        return BuildProcedures(table, content, error);
    error = "unknown format \"" + format + "\"";
    return false;
}
