// The approaches dialog: a short entry is refused, one match is added at
// once, several are offered for a choice (also when only the identifier's
// other form matches), and "No waypoint found" only when nothing matches.

#include "TripKitApproachDlg.h"

#include "AirportList.h"
#include "FakeMessageBox.h"
#include "NavFilesFixture.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// Drives the real dialog against a small airport file, with the message box and the choice between
// candidates replaced, so nothing waits for a user.
class TripKitApproachDlgTest : public NavFilesTest {
protected:
    void SetUp() override
    {
        NavFilesTest::SetUp();
        app = std::make_unique<CWinApp>();
        auto box = std::make_unique<CFakeMessageBox>();
        messages = box.get();
        app->SetMessageBox(std::move(box));
        // No row has XYZ as an identifier; it stands only in the names of the last two, which is
        // how KXYZ comes to have two matches.
        WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                      "KSEA,SEA,SEATTLE-TACOMA INTL,SEATTLE,47.45,-122.31,433,16,11900,3\n"
                      ",XY,XYZ FIELD,SOMEWHERE,46.0,-121.0,100,16,3000,2\n"
                      ",XZ,NEW XYZ,ELSEWHERE,46.5,-121.5,100,16,3000,2\n");
        airports = std::make_unique<CAirportList>(DataRoot(), m_access.get());
        dialog.SetAirportList(&chosen);
        dialog.SetAirportSource(airports.get());
        // Notes how many were offered and takes the last: of two candidates, index 1. That is XYZ
        // FIELD, although the file lists it before NEW XYZ.
        dialog.SetCandidateChooser([this](const std::vector<std::unique_ptr<CWaypoint>>& candidates) {
            offered.push_back(candidates.size());
            return static_cast<int>(candidates.size()) - 1;
        });
    }

    void Add(const char* text)
    {
        dialog.GetIdentEdit()->setText(QString::fromLatin1(text));
        dialog.OnAdd();
    }

    std::unique_ptr<CWinApp> app;
    CFakeMessageBox* messages = nullptr;
    std::unique_ptr<CAirportList> airports;
    // Declared before the dialog, which is given its address, so it is destroyed after it.
    std::vector<std::unique_ptr<CWaypoint>> chosen;
    std::vector<std::size_t> offered;
    CTripKitApproachDlg dialog;
};

TEST_F(TripKitApproachDlgTest, AddsWhatTheLookupFindsAndSaysNoneOnlyWhenNothingMatches)
{
    // In turn: too short, one match whatever the case, two matches, none. Only the first and last
    // bring a message, and only the third reaches the chooser.
    Add("k");
    Add("sea");
    Add("KXYZ");
    Add("QQQQ");
    std::vector<std::string> texts;
    for (const auto& shown : messages->Shown())
        texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{CTripKitApproachDlg::kTooShort, CTripKitApproachDlg::kNotFound}));
    EXPECT_EQ(offered, std::vector<std::size_t>{2}) << "KXYZ's other form matches two";
    ASSERT_EQ(dialog.GetList()->count(), 2);
    EXPECT_EQ(dialog.GetList()->item(0)->text().toStdString(), "SEATTLE-TACOMA INTL (KSEA)");
    EXPECT_EQ(dialog.GetList()->item(1)->text().toStdString(), "XYZ FIELD (XY)");

    dialog.GetList()->setCurrentRow(0);
    dialog.OnRemove();
    // Removing a row takes the airport out of the caller's vector too, and the one left is the
    // second.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->GetIdent(), "XY");
}

} // namespace
