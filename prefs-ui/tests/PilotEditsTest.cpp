// The pilots page's changes: each is written to the pilots file at once, a
// renamed pilot moves to its place by name, and the last pilot stays.

#include "Pilot.h"
#include "PilotEdits.h"
#include "PilotList.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// Each test works on a pilot list kept in a scratch folder and emptied before and after. Changes
// go through CPilotEdits, and a second CPilotList opened on the same folder then shows what
// reached the file. The base class has to set up first and tear down last, because the list uses
// its folder.
class PilotEditsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        std::filesystem::create_directories(root / "Local");
        pilots = std::make_unique<CPilotList>(At(""));
        pilots->DeleteAll();
    }
    void TearDown() override
    {
        pilots->DeleteAll();
        ScratchFolderTest::TearDown();
    }
    // The pilot is allocated here and handed straight to Add; the tests do not delete it
    // themselves.
    static CPilot* Named(const std::string& first, const std::string& last)
    {
        auto* pilot = new CPilot;
        pilot->SetFirstName(first);
        pilot->SetLastName(last);
        return pilot;
    }
    std::vector<std::string> FirstNames(const CPilotList& list) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetSize(); ++i)
            names.push_back(list.GetPilot(i)->GetFirstName());
        return names;
    }

    std::unique_ptr<CPilotList> pilots;
};

TEST_F(PilotEditsTest, ARenamedPilotMovesToItsPlaceAndTheFileFollows)
{
    CPilotEdits edits(*pilots);
    edits.Add(Named("Bob", "B"));
    edits.Add(Named("Carl", "C"));
    // Add returns the position the pilot was sorted to: Ann, added last, lands at 0.
    EXPECT_EQ(edits.Add(Named("Ann", "A")), 0);
    EXPECT_EQ(FirstNames(*pilots), (std::vector<std::string>{"Ann", "Bob", "Carl"}));

    // Setting the name alone does not move the pilot; Resort does, and returns the new position.
    // "Dora A" going behind "Carl C" shows that the first name decides before the last name.
    pilots->GetPilot(0)->SetFirstName("Dora");
    EXPECT_EQ(edits.Resort(0), 2);
    EXPECT_EQ(FirstNames(*pilots), (std::vector<std::string>{"Bob", "Carl", "Dora"}));
    CPilotList reread(At(""));
    EXPECT_EQ(FirstNames(reread), FirstNames(*pilots));
    reread.DeleteAll();
}

TEST_F(PilotEditsTest, TheLastPilotCannotBeDeleted)
{
    CPilotEdits edits(*pilots);
    edits.Add(Named("Ann", "A"));
    edits.Add(Named("Bob", "B"));
    EXPECT_TRUE(edits.Delete(0));
    // Bob is now the only pilot, so the call returns false and both the list and the file keep
    // him.
    EXPECT_FALSE(edits.Delete(0));
    EXPECT_EQ(FirstNames(*pilots), std::vector<std::string>{"Bob"});
    CPilotList reread(At(""));
    EXPECT_EQ(FirstNames(reread), std::vector<std::string>{"Bob"});
    reread.DeleteAll();
}

} // namespace
