// A raw source's rows: a quoted field may run over lines, and a stray quote
// costs its own row only.

#include "ScratchFolder.h"
#include "SourceTable.h"

#include <sstream>

namespace {

using SourceTableTest = ScratchFolderTest;

TEST_F(SourceTableTest, QuotedFieldsRunOverLinesAndAStrayQuoteCostsOneRow)
{
    WriteWholeFile(root / "segments.csv", "AWY_ID,FROM_POINT,REMARK\n"
                                          "Q149,BURGG,\"AHN, AIR, \n"
                                          "BZM, CAE, \n"
                                          "\n"
                                          "ZZV\"\n"
                                          "Q149,SPAYD,\n"
                                          "Q150,\"BROKEN,\n"
                                          "Q150,HANKK,\"1\n"
                                          "2\"\n");
    std::ostringstream out;
    CImportLog log(out);
    CSourceTable table;
    std::string error;
    ASSERT_TRUE(table.Read(root.string(), "segments.csv", {"AWY_ID", "FROM_POINT", "REMARK"}, log, error)) << error;

    ASSERT_EQ(table.RowCount(), 3u) << out.str();
    EXPECT_EQ(table.Text(0, "FROM_POINT"), "BURGG");
    EXPECT_EQ(table.Text(0, "REMARK"), "AHN, AIR, \nBZM, CAE, \n\nZZV");
    EXPECT_EQ(table.LineOf(0), 2);
    EXPECT_EQ(table.Text(1, "FROM_POINT"), "SPAYD");
    EXPECT_EQ(table.LineOf(1), 6);
    EXPECT_EQ(table.Text(2, "FROM_POINT"), "HANKK");
    EXPECT_EQ(table.LineOf(2), 8);
    EXPECT_EQ(out.str(), "skipped segments.csv line 7: 2 fields for 3 columns\n");
    EXPECT_EQ(log.SkippedCount(), 1);
}

} // namespace
