/*
 * Generates fixes with a common prefix and types prefixes into the direct-to search, checking that
 * the result count keeps every match while the list stops at its cap.
 */
#include "DirectToWnd.h"
#include "InflightListCtrl.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "WPTList.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class DirectToRowsTest : public NavFilesTest {};

// 350 fixes begin with "ZZ": all are found, 300 are listed.
TEST_F(DirectToRowsTest, TheListShowsAtMostThreeHundredRows)
{
    std::string csv = "ident,lat,lon\n";
    for (int i = 0; i < 350; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "ZZ%03d,%.3f,-122.0\n", i, 47.0 + i * 0.001);
        csv += row;
    }
    WriteFixes(csv);
    CWPTList fixes(DataRoot(), m_access.get());
    theWPTList = &fixes;
    {
        // The inner block destroys the window while the global list is still set.
        CDirectToWnd search(nullptr);
        search.resize(800, 600);
        search.SetText("ZZ");
        EXPECT_EQ(search.GetResultCount(), 350);
        EXPECT_EQ(search.GetList()->GetItemCount(), 300);
        // ZZ100 to ZZ199 match, so the cap cuts nothing.
        search.SetText("ZZ1");
        EXPECT_EQ(search.GetList()->GetItemCount(), 100);
    }
    theWPTList = nullptr;
}

}  // namespace
