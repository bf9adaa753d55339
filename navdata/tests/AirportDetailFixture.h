#pragma once
// A data root whose catalogue puts the frequency, runway and remark files in
// "Nav", those of the second airport data set in "Second", and the SID and
// STAR data set under "US\Procedures" (so its files lie in "US/US/Vector").
// Files are written from CSV text in the forms of AirportDetailWriter.h.

#include "AirportDetailWriter.h"
#include "CatalogueWriter.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "NavTestSupport.h"
#include "SecureFile.h"

#include <memory>

class AirportDetailTest : public NavScratchTest {
protected:
    void SetUp() override
    {
        NavScratchTest::SetUp();
        SCatalogue catalogue;
        for (std::int32_t id : {135, 400})
            catalogue.files.push_back({id, 1, 1, 0, "Nav", "Navigation", ""});
        catalogue.files.push_back({401, 1, 1, 0, "Second", "Second airport data", ""});
        catalogue.files.push_back({124, 1, 1, 0, "US\\Procedures", "Procedures", ""});
        ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
        m_access = std::make_unique<CDataFileAccess>(Root());
    }

    static Bytes Content(const std::string& format, const std::string& csv)
    {
        SCsvTable table;
        std::string error;
        Bytes content;
        EXPECT_TRUE(ParseCsv(csv, table, error)) << error;
        EXPECT_TRUE(BuildAirportDetailFile(format, table, 7, 290, content, error)) << error;
        return content;
    }

    // relative: below the data root, "/"-separated.
    void WriteContent(const std::string& relative, const Bytes& content) { WriteDataFile(At(relative), content); }
    void Write(const std::string& relative, const std::string& format, const std::string& csv)
    {
        WriteContent(relative, Content(format, csv));
    }

    std::unique_ptr<CDataFileAccess> m_access;
};
