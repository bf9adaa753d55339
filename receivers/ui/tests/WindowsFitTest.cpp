// The receiver windows open on a 1280 x 720 screen; the table is checked
// against the library's headers, so a new window cannot go unmeasured.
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

TEST(ReceiverWindowsFit, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(
        {{"CRawDataViewDlg", [] { return std::make_unique<CRawDataViewDlg>(SReceiverSource{}, nullptr); }},
         {"CSatlliteViewDlg", [] { return std::make_unique<CSatlliteViewDlg>(SReceiverSource{}, nullptr); }}},
        std::string(qz::SourceDir()) + "/receivers/ui");
}

} // namespace
