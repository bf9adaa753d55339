#pragma once
// A data root with a catalogue that puts every navigation file in "Nav", and
// writers of the airport, navaid and fix files from CSV text. Columns:
//   airports: icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags
//   VORs:     ident,name,lat,lon,class,magvar,mhz
//   NDBs:     ident,name,lat,lon,magvar,khz
//   fixes:    ident,lat,lon

#include "CatalogueWriter.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "NavFileWriter.h"
#include "NavTestSupport.h"

#include <memory>

class NavFilesTest : public NavScratchTest {
protected:
    using Kind = SNavField::Kind;

    void SetUp() override
    {
        NavScratchTest::SetUp();
        SCatalogue catalogue;
        for (std::int32_t id : {116, 117, 118, 122, 401})
            catalogue.files.push_back({id, 1, 1, 0, "Nav", "Navigation", ""});
        ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
        m_access = std::make_unique<CDataFileAccess>(Root());
    }

    void WriteNav(const std::string& fileName, const SNavFileLayout& layout, const std::string& csv)
    {
        SCsvTable table;
        std::string error;
        ASSERT_TRUE(ParseCsv(csv, table, error)) << error;
        Bytes content;
        ASSERT_TRUE(BuildIndexedNavFile(layout, table, 0, 1, content, error)) << error;
        WriteDataFile(At("Nav/" + fileName), content);
    }

    void WriteAirports(const std::string& csv, bool second = false)
    {
        SNavFileLayout layout{{{Kind::Name, "icao"}, {Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::Name, "fourth"}}};
        if (second)
            layout.fields.push_back({Kind::Skip, "", 12});
        layout.fields.insert(layout.fields.end(), {{Kind::MicroDegrees, "lat", 0, true},
                                                   {Kind::MicroDegrees, "lon"},
                                                   {Kind::Int, "elevation"},
                                                   {Kind::Int, "magvar"},
                                                   {Kind::Int, "runway"},
                                                   {Kind::Int, "flags"}});
        if (second)
            layout.fields.push_back({Kind::Skip, "", 40});
        WriteNav(second ? "apt2.dat" : "airport.dat", layout, csv);
    }

    void WriteVORs(const std::string& csv)
    {
        WriteNav("vor.dat",
                 {{{Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::MicroDegrees, "lat", 0, true},
                   {Kind::MicroDegrees, "lon"}, {Kind::Int, "class"}, {Kind::Int, "magvar"}, {Kind::Real, "mhz"},
                   {Kind::Skip, "", 4}}},
                 csv);
    }

    void WriteNDBs(const std::string& csv)
    {
        WriteNav("ndb.dat",
                 {{{Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::MicroDegrees, "lat", 0, true},
                   {Kind::MicroDegrees, "lon"}, {Kind::Int, "magvar"}, {Kind::Real, "khz"}}},
                 csv);
    }

    void WriteFixes(const std::string& csv)
    {
        WriteNav("wpt.dat", {{{Kind::Name, "ident"}, {Kind::MicroDegrees, "lat", 0, true}, {Kind::MicroDegrees, "lon"}}},
                 csv);
    }

    std::string DataRoot() const { return Root(); }

    std::unique_ptr<CDataFileAccess> m_access;
};
