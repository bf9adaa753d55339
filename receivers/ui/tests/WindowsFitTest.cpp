// The receiver windows open on a 1280 x 720 screen; the table is checked
// against the library's headers, so a new window cannot go unmeasured.
#include "CutTexts.h"
#include "QzPaths.h"
#include "RawDataViewDlg.h"
#include "ReceiverSource.h"
#include "SatlliteViewDlg.h"
#include "WindowFit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

const std::vector<SWindowToMeasure> kWindows = {
    {"CRawDataViewDlg", [] { return std::make_unique<CRawDataViewDlg>(SReceiverSource{}, nullptr); }},
    {"CSatlliteViewDlg", [] { return std::make_unique<CSatlliteViewDlg>(SReceiverSource{}, nullptr); }}};

TEST(ReceiverWindowsFit, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(kWindows, std::string(qz::SourceDir()) + "/receivers/ui");
}

TEST(ReceiverWindowsFit, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(kWindows);
}

} // namespace
