#pragma once
// A scratch data set for the lists whose files have a layout of their own
// (obstacles, airways, airspace): a catalogue that installs their file ids to
// "Test\Nav" below the data root, and a data-file access over it.

#include "AirwayList.h"
#include "CatalogueWriter.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "NavTestSupport.h"
#include "OBSList.h"
#include "SUASList.h"
#include "TermList.h"

#include <memory>

class NavLayoutTest : public NavScratchTest {
protected:
    void SetUp() override
    {
        NavScratchTest::SetUp();
        SCatalogue catalogue;
        for (std::int32_t id : {CAirwayList::kFileId, CSUASList::kFileId, CTermList::kFileId, COBSList::kFileId})
            catalogue.files.push_back({id, 1, 1, 0, "Test\\Nav", "Test", "test"});
        ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
        access = std::make_unique<CDataFileAccess>(Root());
    }

    // Writes a navigation file's content in its container where the lists look.
    void WriteNav(const std::string& fileName, const Bytes& content)
    {
        WriteDataFile(At("data/Test/Nav/" + fileName), content);
    }
    std::string DataRoot() const { return FolderAt("data"); }

    std::unique_ptr<CDataFileAccess> access;
};
