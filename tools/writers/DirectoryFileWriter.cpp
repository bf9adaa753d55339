#include "DirectoryFileWriter.h"

#include "DataFileWriter.h"

#include <map>

namespace {

// A string pool that keeps each distinct text once.
class CPoolBuilder {
public:
    std::int32_t Offset(const std::string& text)
    {
        const auto [found, added] = m_offsets.try_emplace(text, std::int32_t(m_bytes.size()));
        if (added) {
            AppendBytes(m_bytes, text.data(), text.size());
            m_bytes.push_back(0);
        }
        return found->second;
    }
    void AppendTo(Bytes& out) const
    {
        AppendInt32(out, std::int32_t(m_bytes.size()));
        AppendBytes(out, m_bytes.data(), m_bytes.size());
    }

private:
    Bytes m_bytes;
    std::map<std::string, std::int32_t> m_offsets;
};

void AppendField(Bytes& out, const std::string& text, std::size_t width)
{
    const std::size_t kept = std::min(text.size(), width - 1);
    AppendBytes(out, text.data(), kept);
    out.insert(out.end(), width - kept, 0);
}

template <class Row, class Value, class Text>
void AppendMasterTable(Bytes& out, const std::vector<Row>& rows, Value value, Text text)
{
    CPoolBuilder pool;
    AppendInt32(out, std::int32_t(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        AppendInt32(out, std::int32_t(i + 1));
        AppendInt32(out, rows[i].owner);
        AppendInt32(out, value(rows[i], pool));
        AppendInt32(out, pool.Offset(text(rows[i])));
    }
    pool.AppendTo(out);
}

void AppendTypedTable(Bytes& out, const std::vector<SDirTypedRow>& rows)
{
    AppendMasterTable(
        out, rows, [](const SDirTypedRow& row, CPoolBuilder&) { return row.type; },
        [](const SDirTypedRow& row) { return row.text; });
}

void AppendKeyedTable(Bytes& out, const std::vector<SDirKeyedRow>& rows)
{
    AppendMasterTable(
        out, rows, [](const SDirKeyedRow& row, CPoolBuilder& pool) { return pool.Offset(row.keyWord); },
        [](const SDirKeyedRow& row) { return row.text; });
}

void AppendAirport(Bytes& out, const SDirAirport& a, CPoolBuilder& pool)
{
    AppendInt32(out, a.key);
    for (const std::string* text : {&a.ident, &a.name, &a.city})
        AppendInt32(out, pool.Offset(*text));
    for (int unused = 0; unused < 3; ++unused)
        AppendInt32(out, pool.Offset(""));
    AppendField(out, a.state, 4);
    AppendDouble(out, a.latitude);
    AppendDouble(out, a.longitude);
    AppendInt32(out, a.approach);
    AppendInt32(out, a.elevation);
    for (int i = 0; i < 4; ++i)
        AppendInt32(out, pool.Offset(a.summary[std::size_t(i)]));
    AppendInt32(out, pool.Offset(""));
    AppendInt32(out, pool.Offset(a.summary[4]));
    for (const std::string* text : {&a.feeFlag, &a.feeFlag, &a.beaconFlag, &a.beaconFlag, &a.highlightFlag,
                                    &a.highlighted[0], &a.highlighted[1]})
        AppendInt32(out, pool.Offset(*text));
    AppendInt32(out, a.diagram);
    for (std::int32_t slot : a.airspace)
        AppendInt32(out, slot);
}

} // namespace

Bytes DirectoryDataContent(const SDirectoryRegion& region)
{
    CPoolBuilder pool;
    Bytes out;
    AppendInt32(out, pool.Offset(region.code));
    AppendInt32(out, pool.Offset(region.name));
    AppendInt32(out, std::int32_t(region.airports.size()));
    for (const SDirAirport& airport : region.airports)
        AppendAirport(out, airport, pool);
    pool.AppendTo(out);
    AppendTypedTable(out, region.flightOperations);
    AppendTypedTable(out, region.frequencies);
    AppendTypedTable(out, region.trafficPattern);
    AppendInt32(out, std::int32_t(region.finder.size()));
    for (std::size_t i = 0; i < region.finder.size(); ++i) {
        const SDirFinderRow& row = region.finder[i];
        AppendInt32(out, std::int32_t(i + 1));
        AppendInt32(out, row.key);
        AppendField(out, row.vor, 11);
        AppendField(out, row.frequency, 26);
        AppendField(out, row.radial, 26);
        AppendField(out, row.distance, 45);
    }
    AppendKeyedTable(out, region.customs);
    AppendKeyedTable(out, region.fss);
    AppendInt32(out, std::int32_t(region.remarks.size()));
    for (std::size_t i = 0; i < region.remarks.size(); ++i) {
        AppendInt32(out, std::int32_t(i + 1));
        AppendInt32(out, region.remarks[i].key);
        AppendField(out, "", 256);
        AppendField(out, region.remarks[i].heading, 256);
        AppendField(out, region.remarks[i].text, 1024);
    }
    AppendInt32(out, std::int32_t(region.businesses.size()));
    for (const SDirBusiness& business : region.businesses) {
        for (std::int32_t value : {business.number, business.key, business.onField, business.picture})
            AppendInt32(out, value);
        AppendField(out, business.name, 256);
        AppendInt32(out, business.category);
        out.insert(out.end(), 1820 - 276, 0);
    }
    AppendKeyedTable(out, region.businessDetails);
    for (const SDirAirport& airport : region.airports) {
        AppendInt32(out, airport.extraA);
        AppendInt32(out, airport.extraB);
        out.insert(out.end(), 16, 0);
    }
    return out;
}

Bytes DirectoryFuelContent(const SDirectoryRegion& region)
{
    CPoolBuilder pool;
    Bytes out;
    AppendInt32(out, std::int32_t(region.fuel.size()));
    for (std::size_t i = 0; i < region.fuel.size(); ++i) {
        const SDirFuelReport& report = region.fuel[i];
        AppendInt32(out, std::int32_t(i + 1));
        AppendInt32(out, report.key);
        AppendInt32(out, pool.Offset(report.business));
        AppendInt32(out, 0);
        AppendInt32(out, report.brand);
        AppendInt32(out, report.fuelType);
        AppendInt32(out, pool.Offset(report.date));
        AppendDouble(out, report.price);
        AppendInt32(out, report.service);
        AppendInt32(out, report.payment);
    }
    pool.AppendTo(out);
    return out;
}

Bytes DirectoryPictureContent(const std::vector<std::pair<std::int32_t, Bytes>>& pictures,
                              std::vector<std::int32_t>& offsets)
{
    Bytes out;
    offsets.clear();
    for (const auto& [encoding, bytes] : pictures) {
        offsets.push_back(std::int32_t(out.size()));
        AppendInt32(out, std::int32_t(bytes.size()));
        AppendInt32(out, encoding);
        AppendBytes(out, bytes.data(), bytes.size());
    }
    return out;
}

void WriteDirectoryRegion(const std::string& folder, const SDirectoryRegion& region)
{
    WriteDataFile(folder + "fg_" + region.code + ".dat", DirectoryDataContent(region));
    if (!region.fuel.empty())
        WriteDataFile(folder + "fgFuel_" + region.code + ".dat", DirectoryFuelContent(region));
}
