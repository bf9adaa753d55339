// The aircraft editor: the General page's equipment code and colours, the
// registration check, the Performance page's altitude, the station and
// envelope pages, and OK against Cancel.

#include "AircraftArmDlg.h"
#include "AircraftEnv.h"
#include "AircraftGeneralDlg.h"
#include "AircraftMainDlg.h"
#include "CGPoint.h"
#include "PlanningDialogFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Runs the aircraft editor as a modal dialog on one in-memory profile and works its controls by
// numeric id. Edit queues the steps before DoModal blocks, and the steps run while the editor is
// up; they must end by closing it, with OK or Escape, or DoModal would not return. Page brings a
// tab forward and hands back its widget: 0 General, 1 Performance, 2 stations, 3 envelope. Message
// boxes are gathered and compared through ShownTexts. After the editor closes, the tests read the
// profile and the disk: OK must have changed them, Cancel must not.
class AircraftEditorTest : public PlanningDialogTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below use its scratch folder. The Aircraft folder
        // is made here, so that OK has a place to write N12.acft.
        PlanningDialogTest::SetUp();
        std::filesystem::create_directories(root / "Aircraft");
        profile.SetFilePath(At("Aircraft/N12.acft"));
        profile.SetRegistration("N12");
        profile.SetACEquip("L");
        profile.SetColor("W");
    }

    // Runs the editor on the profile; act works on it while it is up.
    int Edit(const std::function<void(CAircraftMainDlg&)>& act)
    {
        CAircraftMainDlg editor;
        editor.SetAircraft(&profile);
        // Queued before DoModal, which returns only once the editor has closed. Steps that open a
        // further dialog queue their own answer the same way, from inside act.
        AnswerNextModal([&](QWidget*) { act(editor); });
        return editor.DoModal();
    }
    static QWidget* Page(CAircraftMainDlg& editor, int tab)
    {
        editor.GetTabs()->setCurrentIndex(tab);
        return editor.GetTabs()->widget(tab);
    }
    static QString Code(QWidget* page) { return Control<QLineEdit>(page, CAircraftGeneralDlg::kEquipmentCodeId)->text(); }
    static bool Checked(QWidget* page, int id) { return Control<QAbstractButton>(page, id)->isChecked(); }
    static bool Enabled(QWidget* page, int id) { return Control<QWidget>(page, id)->isEnabled(); }

    // GoogleTest builds a new fixture for each test, so no edit carries over to the next test.
    // Within one test the profile outlives the editor, which is how a second Edit call sees what
    // the first one left.
    CAircraft profile;
};

TEST_F(AircraftEditorTest, RadioGroupsGiveTheEquipmentCodeAndColoursFollowTheTicks)
{
    EXPECT_EQ(Edit([&](CAircraftMainDlg& editor) {
                  EXPECT_EQ(editor.windowTitle(), "Edit Aircraft") << "no file yet";
                  QWidget* page = Page(editor, 0);
                  // "L" opens as RVSM w/GPS with altitude encoding.
                  EXPECT_TRUE(Checked(page, 1395));
                  EXPECT_TRUE(Checked(page, 1129));
                  EXPECT_FALSE(Enabled(page, 1130));
                  const struct {
                      int navigation, transponder;
                      const char* code;
                  } clicks[] = {{1173, 1131, "D"}, {1221, 1130, "C"}, {1128, 1129, "U"}};
                  // Navigation is clicked before the transponder because some navigation choices
                  // grey transponder buttons, as 1130 is at the opening; a greyed button takes no
                  // click. The code comes from the pair: 1173 with 1131 gives "D", while 1173 with
                  // 1129 gives "A" further down.
                  for (const auto& c : clicks) {
                      Click(page, c.navigation);
                      Click(page, c.transponder);
                      EXPECT_EQ(Code(page), c.code);
                  }
                  // The loop ended with 1129 ticked, so the transponder is moved away first.
                  // Otherwise the check that GPS forces 1129 would pass without GPS doing
                  // anything.
                  Click(page, 1131);
                  Click(page, 1124);   // GPS forces the encoding transponder
                  EXPECT_EQ(Code(page), "G");
                  EXPECT_TRUE(Checked(page, 1129));
                  EXPECT_FALSE(Enabled(page, 1130));
                  EXPECT_FALSE(Enabled(page, 1131));
                  Click(page, 1173);   // back to DME
                  EXPECT_TRUE(Enabled(page, 1131));
                  // Leaving GPS frees the transponder buttons but does not bring back 1131. The
                  // forced 1129 stays ticked, so the code is "A" and not the "D" that DME gave
                  // with 1131.
                  EXPECT_EQ(Code(page), "A");

                  // SetUp gave the profile "W", so White opens ticked and would otherwise stay in
                  // the colour code.
                  Click(page, 1150);   // clear White
                  Click(page, 1134);   // Blue
                  Click(page, 1145);   // Red
                  EXPECT_EQ(Control<QLabel>(page, CAircraftGeneralDlg::kColorCodeId)->text(), "B/R");
                  // Blue is unticked and ticked again, which moves it behind Red. The code follows
                  // the order of ticking, not a fixed order of colours: "B/R" becomes "R/B".
                  Click(page, 1134);
                  Click(page, 1134);
                  EXPECT_EQ(Control<QLabel>(page, CAircraftGeneralDlg::kColorCodeId)->text(), "R/B");
                  Click(&editor, IDOK);
              }),
              IDOK);
    EXPECT_EQ(profile.GetACEquip(), "A");
    EXPECT_EQ(profile.GetColor(), "R/B");
    EXPECT_TRUE(std::filesystem::exists(At("Aircraft/N12.acft"))) << "OK writes the profile's file";
}

TEST_F(AircraftEditorTest, RegistrationMustStartWithALetterAndLowAltitudesAreHundreds)
{
    EXPECT_EQ(Edit([&](CAircraftMainDlg& editor) {
                  // Registration and altitude are typed together, but only the registration is
                  // refused. The 85 is not typed again, so it has to last through both refusals.
                  Type(Page(editor, 0), 1169, "12N");
                  Type(Page(editor, 1), 1047, "85");
                  Click(&editor, IDOK);
                  EXPECT_TRUE(editor.isVisible()) << "refused: the editor stays open";
                  Type(Page(editor, 0), 1169, "n512ab");
                  // With the registration mended, the true airspeed becomes the one bad field, so
                  // the second OK must fail with the number message.
                  Type(Page(editor, 1), 1183, "fast");
                  Click(&editor, IDOK);
                  EXPECT_TRUE(editor.isVisible());
                  Type(Page(editor, 1), 1183, "118.5");
                  Click(&editor, IDOK);
              }),
              IDOK);
    // Exactly two messages, in this order: one for each refused OK and none for the third, which
    // closes the editor.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{CAircraftGeneralDlg::kBadRegistration, "Please enter a number."}));
    EXPECT_EQ(profile.GetRegistration(), "N512AB");
    // The typed 85 is read as hundreds of feet: 85 * 100 = 8500. The registration typed in small
    // letters is likewise stored in capitals.
    EXPECT_EQ(profile.GetAltitude(), 8500);
    EXPECT_EQ(profile.GetTAS(), 118.5);
}

// A number field takes figures only: "inf", "nan" and numbers past the
// largest real are refused by name, and neither a corner nor a station is added.
TEST_F(AircraftEditorTest, NumberFieldsRefuseEndlessAndUndefinedValues)
{
    // Each case names the tab, its list, the field to spoil and the text to put there. 1e999 is
    // written as a plain number but lies past the largest double, about 1.8e308.
    const struct {
        int page, listId, field;
        const char* typed;
    } cases[] = {
        {3, CAircraftEnv::kListId, 1003, "inf"},      {3, CAircraftEnv::kListId, 1119, "nan"},
        {3, CAircraftEnv::kListId, 1003, "1e999"},    {2, CAircraftArmDlg::kListId, 1003, "-inf"},
        {2, CAircraftArmDlg::kListId, 1119, "NaN"},
    };
    EXPECT_EQ(Edit([&](CAircraftMainDlg& editor) {
                  for (const auto& c : cases) {
                      bool refused = false;
                      AnswerNextModal([&](QWidget* dialog) {
                          // Only the station dialog has a name field. The corner dialog lacks it,
                          // so one set of steps can serve both.
                          if (Control<QLineEdit>(dialog, 1266))
                              Type(dialog, 1266, "Rear seat");
                          Type(dialog, 1003, "100");
                          Type(dialog, 1119, "40");
                          // Both fields hold good numbers by now and one is overwritten, so a
                          // refusal can only come from the text under test.
                          Type(dialog, c.field, c.typed);
                          Click(dialog, IDOK);
                          // Read before Escape closes the dialog. An accepted OK would already
                          // have closed it and left this false.
                          refused = dialog->isVisible();
                          QTest::keyClick(dialog, Qt::Key_Escape);
                      });
                      // Does not return until the queued steps have closed the inner dialog, so
                      // refused is settled when the next line reads it.
                      Click(Page(editor, c.page), CObjectListPage::kAddId);
                      EXPECT_TRUE(refused) << c.typed;
                      EXPECT_TRUE(Lines(Page(editor, c.page), c.listId).isEmpty()) << c.typed;
                  }
                  QTest::keyClick(&editor, Qt::Key_Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>(std::size(cases), "Please enter a number."));
}

// A station or an envelope corner picked with the mouse can be edited and
// deleted, as one picked by the keyboard can.
TEST_F(AircraftEditorTest, ALinePickedWithTheMouseCanBeEditedAndDeleted)
{
    AddStation(profile, "Pilot", 170, 37);
    AddStation(profile, "Baggage", 50, 95);
    profile.GetEnvelope().Add(new CCGPoint(1500, 35.5));
    profile.GetEnvelope().Add(new CCGPoint(2550, 47.3));
    Edit([&](CAircraftMainDlg& editor) {
        for (const auto& [tab, listId] : {std::pair{2, int(CAircraftArmDlg::kListId)}, {3, int(CAircraftEnv::kListId)}}) {
            SCOPED_TRACE(tab);
            QWidget* page = Page(editor, tab);
            auto* list = Control<QListWidget>(page, listId);
            ASSERT_EQ(list->count(), 2);
            // Item views take mouse events on their viewport, and visualItemRect gives the row in
            // viewport coordinates, so the click has to go there and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            EXPECT_TRUE(Enabled(page, CObjectListPage::kEditId));
            EXPECT_TRUE(Enabled(page, CObjectListPage::kDeleteId));
        }
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
}

TEST_F(AircraftEditorTest, StationsAndCornersAreListedAndCancelKeepsTheProfile)
{
    AddStation(profile, "Pilot", 170, 37);
    // Differs from the default weight of 170 on purpose. The list line must still show 170.0, and
    // the final check can tell a reset to the default from a weight left alone.
    profile.GetMomentArms().GetArm(0)->SetLoadedWeight(200);
    EXPECT_EQ(Edit([&](CAircraftMainDlg& editor) {
                  QWidget* arms = Page(editor, 2);
                  EXPECT_EQ(Lines(arms, CAircraftArmDlg::kListId), QStringList{"Pilot (170.0 @ 37.00)"});
                  // Cancelling the station dialog adds nothing.
                  AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
                  Click(arms, CObjectListPage::kAddId);
                  EXPECT_EQ(Lines(arms, CAircraftArmDlg::kListId).size(), 1);
                  AnswerNextModal([](QWidget* dialog) {
                      Type(dialog, 1266, "Baggage");
                      Type(dialog, 1003, "50");
                      Type(dialog, 1119, "95");
                      Click(dialog, IDOK);
                  });
                  Click(arms, CObjectListPage::kAddId);
                  EXPECT_EQ(Lines(arms, CAircraftArmDlg::kListId),
                            (QStringList{"Pilot (170.0 @ 37.00)", "Baggage (50.0 @ 95.00)"}));
                  // Deleting the last line leaves nothing selected.
                  Click(arms, CObjectListPage::kDeleteId);
                  // No row was picked before Delete, so it worked on the line just added. With no
                  // selection left, both buttons have to grey.
                  EXPECT_FALSE(Enabled(arms, CObjectListPage::kEditId));
                  EXPECT_FALSE(Enabled(arms, CObjectListPage::kDeleteId));

                  QWidget* envelope = Page(editor, 3);
                  AnswerNextModal([](QWidget* dialog) {
                      Type(dialog, 1003, "1500");
                      Type(dialog, 1119, "35.5");
                      Click(dialog, IDOK);
                  });
                  Click(envelope, CObjectListPage::kAddId);
                  EXPECT_EQ(Lines(envelope, CAircraftEnv::kListId), QStringList{"1500.0 @ 35.50"});
                  // A single corner is already enough for the page to have a chart picture.
                  EXPECT_FALSE(static_cast<CAircraftEnv*>(envelope)->GetChart()->pixmap().isNull());
                  QTest::keyClick(&editor, Qt::Key_Escape);
              }),
              IDCANCEL);
    // One station was added and deleted and one corner was added, yet after Escape the profile
    // counts one station and no corners, as before the editor opened.
    EXPECT_EQ(profile.GetMomentArms().GetSize(), 1);
    EXPECT_EQ(profile.GetEnvelope().GetSize(), 0);
    EXPECT_FALSE(std::filesystem::exists(At("Aircraft/N12.acft")));

    // Editing a station loads it with its default weight again.
    EXPECT_EQ(Edit([&](CAircraftMainDlg& editor) {
                  QWidget* arms = Page(editor, 2);
                  Control<QListWidget>(arms, CAircraftArmDlg::kListId)->setCurrentRow(0);
                  AnswerNextModal([](QWidget* dialog) {
                      Type(dialog, 1266, "Front seat");
                      Click(dialog, IDOK);
                  });
                  Click(arms, CObjectListPage::kEditId);
                  Click(&editor, IDOK);
              }),
              IDOK);
    EXPECT_EQ(profile.GetMomentArms().GetArm(0)->GetName(), "Front seat");
    // Only the name was typed, but OK in the station dialog still replaces the loaded 200 with the
    // default 170.
    EXPECT_EQ(profile.GetMomentArms().GetArm(0)->GetLoadedWeight(), 170);
}

} // namespace
