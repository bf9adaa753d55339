/*
 * Exercises deleting, replacing, copying and adding aircraft profiles on real files in a scratch
 * folder. The fixture starts with two listed profiles and a trip that shares their list, both
 * handed to CAircraftProfiles. ExpectTripFlies then checks that trip, leg and stored start-up file
 * agree after a change. The path completion test at the end needs no fixture.
 */
#include "Aircraft.h"
#include "AircraftList.h"
#include "AircraftProfiles.h"
#include "EntireRouteList.h"
#include "ProfileFiles.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class AircraftProfilesTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // Both files are written before the list is made over their folder; the tests rely on
        // finding two profiles at indexes 0 and 1.
        WriteProfile("a.acft", "Archer", "N9");
        WriteProfile("b.acft", "Skyhawk", "N123");
        list = std::make_unique<CAircraftList>(FolderAt("docs"));
        registry = std::make_unique<CRegistryProfile>(At("profile.ini"));
        trip = std::make_unique<CEntireRouteList>(*registry, list.get());
        trip->GetLegAt(0);
        profiles = std::make_unique<CAircraftProfiles>(*list, trip.get(), nullptr);
    }
    void TearDown() override
    {
        // The trip was given a plain pointer to the list, so it is destroyed first, and both go
        // before the scratch folder is torn down.
        trip.reset();
        list.reset();
        ScratchFolderTest::TearDown();
    }

    std::string WriteProfile(const std::string& name, const std::string& description,
                             const std::string& registration) const
    {
        const std::string path = At("docs/Aircraft/" + name);
        WriteProfileFile(path, description, registration);
        return path;
    }
    // The trip and every leg fly the same listed profile.
    void ExpectTripFlies(const CAircraft* profile) const
    {
        // Pointers are compared, so an equal copy of the profile would not pass.
        EXPECT_EQ(trip->GetAircraft(), profile);
        EXPECT_EQ(trip->GetLegAt(0)->GetAircraft(), profile);
        EXPECT_EQ(registry->GetProfileString("StartUp", "AircraftFile", ""), profile->GetFilePath());
    }

    std::unique_ptr<CAircraftList> list;
    std::unique_ptr<CRegistryProfile> registry;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CAircraftProfiles> profiles;
};

TEST_F(AircraftProfilesTest, DeletingTheTripsProfileMovesTheTripToAListedOne)
{
    trip->SetAircraft(list->GetAircraft(1));
    // Copied now, because the profile at index 1 is gone once Delete succeeds.
    const std::string path = list->GetAircraft(1)->GetFilePath();
    ASSERT_TRUE(profiles->Delete(1));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(list->GetSize(), 1);
    ExpectTripFlies(list->GetAircraft(0));
    // The last profile stays.
    EXPECT_FALSE(profiles->Delete(0));
    EXPECT_EQ(list->GetSize(), 1);
}

TEST_F(AircraftProfilesTest, AFileThatCannotBeDeletedKeepsItsProfile)
{
    // A folder in the file's place cannot be unlinked, not even by root.
    const std::string path = At("docs/Aircraft/locked.acft");
    std::filesystem::create_directories(path);
    list->GetAircraft(0)->SetFilePath(path);
    EXPECT_FALSE(profiles->Delete(0));
    // A refused deletion must leave both the list and the disk as they were.
    EXPECT_EQ(list->GetSize(), 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(AircraftProfilesTest, AFileGoneAlreadyStillLetsItsProfileGo)
{
    // The file vanishes behind the list's back. Unlike a file that resists deletion, a missing one
    // must not hold its profile in the list.
    std::filesystem::remove(list->GetAircraft(0)->GetFilePath());
    EXPECT_TRUE(profiles->Delete(0));
    EXPECT_EQ(list->GetSize(), 1);
}

TEST_F(AircraftProfilesTest, APutProfileReplacesTheOneOfItsFileAndTheTripFollows)
{
    CAircraft* old = list->GetAircraft(1);
    trip->SetAircraft(old);
    auto* edited = new CAircraft;
    edited->CopyFrom(*old);
    edited->SetDescription("Blue Skyhawk");
    std::string otherCase = old->GetFilePath();
    // Swaps the last six characters, "b.acft", for capitals. The path now differs only in case and
    // must still count as the same file, so the list stays at two.
    otherCase.replace(otherCase.size() - 6, 6, "B.ACFT");
    edited->SetFilePath(otherCase);
    profiles->Put(edited);

    ASSERT_EQ(list->GetSize(), 2);
    // The list must hold the very object passed to Put, in the place of the old one.
    EXPECT_EQ(list->GetAircraft(1), edited);
    ExpectTripFlies(edited);
}

TEST_F(AircraftProfilesTest, CopyNeverOverwritesAndAddFromFileRefusesListedFiles)
{
    const std::string from = list->GetAircraft(0)->GetFilePath();
    const std::string onto = list->GetAircraft(1)->GetFilePath();
    const std::string before = ReadWholeFile(onto);
    EXPECT_FALSE(CAircraftProfiles::CopyProfileFile(from, onto));
    EXPECT_EQ(ReadWholeFile(onto), before);
    // The target folder does not exist, so the copy must fail rather than succeed silently.
    EXPECT_FALSE(CAircraftProfiles::CopyProfileFile(from, At("nowhere/x.acft")));

    const std::string copy = At("docs/Aircraft/copy.acft");
    ASSERT_TRUE(CAircraftProfiles::CopyProfileFile(from, copy));
    EXPECT_EQ(ReadWholeFile(copy), ReadWholeFile(from));
    // The copy has the same contents as a listed file yet is accepted on the next line: the path
    // decides, not the contents.
    EXPECT_FALSE(profiles->AddFromFile(from));
    EXPECT_TRUE(profiles->AddFromFile(copy));
    EXPECT_EQ(list->GetSize(), 3);
}

TEST(AircraftPath, NamesWithoutADotGetTheExtension)
{
    // Only a dot in the last part of the path counts, so the folder "p.d" does not stop the
    // extension from being added, while ".xml" is kept. The last case uses backslashes as
    // separators.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/p/Aircraft/Mooney", "/home/p/Aircraft/Mooney.acft"},
        {"/home/p/Aircraft/Mooney.xml", "/home/p/Aircraft/Mooney.xml"},
        {"/home/p.d/Aircraft/Mooney", "/home/p.d/Aircraft/Mooney.acft"},
        {"C:\\Aircraft\\N12", "C:\\Aircraft\\N12.acft"},
    };
    for (const auto& [typed, completed] : cases)
        EXPECT_EQ(CAircraftProfiles::CompletePath(typed), completed);
}

} // namespace
