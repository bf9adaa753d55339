// Choosing a new documents or data root: the picker comes back until a folder
// with more room than needed is picked, and a folder holding anything is
// taken only when the user agrees.

#include "FolderChoice.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

struct FakeDisk {
    std::deque<std::string> picks;   // the folders the user picks, then cancel
    std::map<std::string, std::uint64_t> freeBytes;
    std::map<std::string, int> items;
    std::deque<bool> answers;
    std::vector<std::string> starts;
    std::vector<std::string> shown;

    SFolderChoiceServices Services()
    {
        SFolderChoiceServices services;
        services.pick = [this](const std::string&, const std::string& start, std::string& picked) {
            starts.push_back(start);
            // An empty queue plays the user cancelling, so a script needs no closing entry.
            if (picks.empty())
                return false;
            picked = picks.front();
            picks.pop_front();
            return true;
        };
        // A folder missing from the map is entered with zero bytes free; the item counts work the
        // same way.
        services.freeBytes = [this](const std::string& folder) { return freeBytes[folder]; };
        services.itemCount = [this](const std::string& folder) { return items[folder]; };
        services.warn = [this](const std::string& text) { shown.push_back(text); };
        services.ask = [this](const std::string& text) {
            shown.push_back(text);
            // Each question takes one queued answer, so a test must script as many as it expects
            // questions.
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        return services;
    }
};

TEST(FolderChoice, ExactlyTheNeededRoomIsRefusedAndOneByteMoreAccepted)
{
    FakeDisk disk;
    disk.picks = {"/full", "/roomy"};
    // The picks have no closing slash but the keys do: Choose adds it before asking for the free
    // room. With 5000 needed, 5000 is refused and 5001 passes.
    disk.freeBytes = {{"/full/", 5000}, {"/roomy/", 5001}};
    EXPECT_EQ(CFolderChoice(disk.Services()).Choose("Data", "/start/", 5000), "/roomy/");
    EXPECT_EQ(disk.shown, std::vector<std::string>{CFolderChoice::kNoRoom});
    // After the refusal the picker opens at the original start folder again, not at the refused
    // one.
    EXPECT_EQ(disk.starts, (std::vector<std::string>{"/start/", "/start/"}));
}

TEST(FolderChoice, AFolderInUseIsTakenOnlyWithAYes)
{
    FakeDisk disk;
    disk.picks = {"/used", "/used", "/empty/"};
    disk.freeBytes = {{"/used/", 10}, {"/empty/", 10}};
    disk.items = {{"/used/", 1}};
    // The No rejects the first "/used" and brings the picker back; the Yes takes the second.
    disk.answers = {false, true};
    EXPECT_EQ(CFolderChoice(disk.Services()).Choose("Documents", "/d/", 0), "/used/");
    EXPECT_EQ(disk.shown.size(), 2u);
    // This call goes on with what the first left: one pick and no answers. It holds because an
    // empty folder raises no question.
    EXPECT_EQ(CFolderChoice(disk.Services()).Choose("Documents", "/d/", 0), "/empty/");
}

TEST(FolderChoice, CancellingThePickerGivesUp)
{
    FakeDisk disk;
    EXPECT_EQ(CFolderChoice(disk.Services()).Choose("Data", "/d/", 0), "");
}

} // namespace
