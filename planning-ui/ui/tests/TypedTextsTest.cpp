// Texts are saved in Windows-1252: a character it has no byte for is saved
// as '?'. Every dialog whose texts go into the pilot's files says so before
// it keeps them, naming the field, and lets the pilot go back to it.

#include "FlightPropertiesDlg.h"
#include "Pilot.h"
#include "PilotInfoDlg.h"
#include "RouteList.h"
#include "TextEditItemDlg.h"
#include "TripDialogFixture.h"
#include "UserWaypoint.h"
#include "UserWaypointDlg.h"
#include "UserWaypointFields.h"
#include "UserWaypointList.h"
#include "UserWaypointListDlg.h"

#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

// Runs four dialogs with a text that Windows-1252 cannot hold in full, then shows a stored
// Windows-1252 name in a list. In the first test a table gives, for a dialog, how to make it, how
// to type into it and where its result is kept. One loop opens the dialog, answers No and then Yes
// to the question, and compares the kept bytes and the message. The modal handler is set before
// DoModal, which does not return until the dialog closes.
class TypedTextsTest : public TripDialogTest {};

// "Zürich" keeps its ü (a Windows-1252 byte); the ideograph and the aircraft
// have none.
const QString kTyped = QStringLiteral("Z\u00FCrich \u4E2D\u2708\u4E2D");
// Three characters of kTyped have no byte, so three question marks follow the space, the repeated
// ideograph counting twice. The \xFC escape ends at the r, which is no hex digit.
constexpr const char* kSaved = "Z\xFCrich ???";
// The message names a code point once however often it was typed: U+4E2D stands twice in kTyped
// and once here.
constexpr const char* kNamed = "(U+4E2D, U+2708). It would be saved as \"Z\xFCrich ???\".";

TEST_F(TypedTextsTest, CharactersTheFileCannotKeepAreToldAndThePilotMayGoBack)
{
    // The leg must exist before the table is built, because the Remarks label contains its title.
    AddLeg({"KAAA", "KBBB"});
    CPilot pilot;
    CUserWaypoint point;
    point.SetIdent("HOME");
    // The item dialog is given no object to write to, so its text is copied here after DoModal.
    // Until then this stays empty, as the check after No expects.
    std::string checkListItem;
    struct Case {
        std::string label;
        std::function<std::unique_ptr<CDialog>()> make;
        // Puts the typed text in the dialog's field.
        std::function<void(CDialog&)> type;
        std::function<std::string()> saved;
    };
    // The inner lambda copies id, since the parameter is gone by the time the loop calls it.
    auto typeInto = [](int id) {
        return [id](CDialog& dialog) { Control<QLineEdit>(&dialog, id)->setText(kTyped); };
    };
    const Case cases[] = {
        {"City",
         [&] {
             auto dialog = std::make_unique<CPilotInfoDlg>();
             dialog->SetPilot(&pilot);
             return dialog;
         },
         typeInto(CPilotInfoDlg::kCityId), [&] { return pilot.GetCity(); }},
        {"Name",
         [&] {
             auto dialog = std::make_unique<CUserWaypointDlg>([](const CChartPoint&) { return 0; }, nullptr);
             dialog->SetUserWaypoint(&point);
             return dialog;
         },
         typeInto(CUserWaypointFields::kNameId), [&] { return point.GetName(); }},
        {"New Check List Item",
         [&] {
             auto dialog = std::make_unique<CTextEditItemDlg>();
             dialog->SetCaptionId(CTextEditItemDlg::kNewItemCaption);
             return dialog;
         },
         typeInto(CTextEditItemDlg::kTextId), [&] { return checkListItem; }},
        {"Remarks (" + trip->GetLegAt(0)->GetTitle() + ")",
         [&] { return std::make_unique<CFlightPropertiesDlg>(*trip, nullptr, nullptr, *profile); },
         [](CDialog& dialog) {
             auto* grid = Control<QTableWidget>(&dialog, CFlightPropertiesDlg::kGridId);
             grid->item(CFlightPropertiesDlg::kHeaderRows + 1, 1)->setText(kTyped);
         },
         [&] { return trip->GetLegAt(0)->GetRemarks(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CDialog> dialog = c.make();
        // The box record runs on through the cases, so the count so far marks where this case's
        // two questions begin.
        const size_t shown = boxes->Shown().size();
        AnswerNextModal([&](QWidget*) {
            c.type(*dialog);
            // The answer is set before the click because the question is asked and answered inside
            // it.
            boxes->Answer(IDNO);
            Click(dialog.get(), IDOK);
            EXPECT_TRUE(dialog->isVisible()) << "No goes back to the field";
            EXPECT_EQ(c.saved(), "");
            boxes->Answer(IDYES);
            Click(dialog.get(), IDOK);
            // Closes a dialog that Yes left open, so that DoModal returns and the IDOK check fails
            // instead of the test hanging.
            if (dialog->isVisible())
                Click(dialog.get(), IDCANCEL);
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        if (auto* item = dynamic_cast<CTextEditItemDlg*>(dialog.get()))
            checkListItem = item->GetText();
        EXPECT_EQ(c.saved(), kSaved);
        const std::vector<CFakeMessageBox::SShown> boxesShown = boxes->Shown();
        ASSERT_EQ(boxesShown.size(), shown + 2);
        for (size_t i = shown; i < boxesShown.size(); ++i) {
            EXPECT_EQ(boxesShown[i].text, "The " + c.label +
                                              " field holds characters that cannot be saved " + kNamed +
                                              "\n\nSave it that way?");
            // The mask drops the icon and default button flags, leaving the set of buttons.
            EXPECT_EQ(boxesShown[i].type & MB_TYPEMASK, MB_YESNO);
        }
    }
}

// A name the files hold in Windows-1252 shows as it was typed in the lists
// that show it again.
TEST_F(TypedTextsTest, ANameReadFromTheFilesShowsAsItWasTyped)
{
    CUserWaypointList points(FolderAt(""));
    auto* point = new CUserWaypoint;
    point->SetIdent("ZRH");
    // One byte for the ü, as the file holds it; the list must show it as the one Unicode character
    // U+00FC.
    point->SetName("Z\xFCrich");
    points.Add(point);
    CUserWaypointListDlg dialog(points, FolderAt(""), nullptr, nullptr);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(Lines(&dialog, CUserWaypointListDlg::kListId), QStringList{QStringLiteral("Z\u00FCrich (ZRH)")});
        Click(&dialog, IDOK);
    });
    dialog.DoModal();
    points.DeleteAll();
}

} // namespace
