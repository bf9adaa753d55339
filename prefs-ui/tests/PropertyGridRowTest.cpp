// The rows the settings groups build and read their values back through.

#include "DeviceSource.h"
#include "MFCPropertyGridFileProperty.h"
#include "MFCPropertyGridPropertyEx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fixed list of names takes the place of the machine's devices, so that device rows can be
// tested for gaps, missing entries and duplicates. The tests build rows through a group's Add
// methods or directly, put text into them and read it back as an altitude, a number, a switch, an
// icon or a device index. Since a row holds its value as text, much of what is checked is how odd
// text is read and in which form it is shown.
class FakeDevices : public IDeviceSource {
public:
    explicit FakeDevices(std::vector<std::string> names) : m_names(std::move(names)) {}
    int GetDeviceCount() const override { return static_cast<int>(m_names.size()); }
    std::string GetDeviceName(int index) const override
    {
        // An index past the end gives the same empty name as an unnamed device, so a row treats
        // both as no device.
        return index < GetDeviceCount() ? m_names[static_cast<size_t>(index)] : std::string();
    }

private:
    std::vector<std::string> m_names;
};

// Builds the expected options of an altitude list: the two words first, then entries such as "3000
// MSL".
std::vector<std::string> Msl(std::initializer_list<int> altitudes)
{
    std::vector<std::string> options = {"None", "Surface"};
    for (const int altitude : altitudes)
        options.push_back(std::to_string(altitude) + " MSL");
    return options;
}

TEST(PropertyGridRow, AltitudeListsAndTheirEditing)
{
    CMFCPropertyGridPropertyEx group("Moving Map", 45);
    struct Case { CMFCPropertyGridPropertyEx::AltitudeList list; std::vector<std::string> options; bool editable; };
    const Case cases[] = {
        {CMFCPropertyGridPropertyEx::kAltitudesEnroute,
         Msl({3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 45000, 53000}), true},
        {CMFCPropertyGridPropertyEx::kAltitudesEvery3000,
         Msl({3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000, 27000, 30000, 33000, 36000, 39000, 42000}), false},
        {CMFCPropertyGridPropertyEx::kAltitudesEvery5000, Msl({10000, 15000, 20000, 25000, 30000, 35000, 40000}),
         false}};
    for (const Case& c : cases) {
        // 3000 is not among the options of the 5000-foot list, which starts at 10000, yet the row
        // shows it: the value need not be one of the options, even where typing is not allowed.
        CMFCPropertyGridPropertyEx* row = group.AddAltitudeRow("Ceiling", 3000, "", 50, c.list);
        EXPECT_EQ(row->GetOptions(), c.options) << c.list;
        EXPECT_EQ(row->IsAllowEdit(), c.editable) << c.list;
        EXPECT_EQ(row->GetTextValue(), "3000 MSL");
    }
}

TEST(PropertyGridRow, AltitudeTextsReadBackAndAreShownInTheirOwnForm)
{
    struct Case { const char* typed; int altitudeFt; const char* shown; };
    // "None" is -1, which keeps it apart from "Surface" at 0. Text without a leading number reads
    // as 0 and so comes back as "Surface"; whatever follows the digits is dropped and replaced by
    // " MSL".
    const Case cases[] = {{"None", -1, "None"},         {"Surface", 0, "Surface"},   {"5000", 5000, "5000 MSL"},
                          {"4500 MSL", 4500, "4500 MSL"}, {"7000msl", 7000, "7000 MSL"}, {"abc", 0, "Surface"},
                          {"", 0, "Surface"},           {"12000 M S L ", 12000, "12000 MSL"}};
    CMFCPropertyGridPropertyEx row("Floor", std::string(), "", 1);
    for (const Case& c : cases) {
        row.SetTextValue(c.typed);
        EXPECT_EQ(row.GetAltitudeValue(), c.altitudeFt) << c.typed;
        EXPECT_EQ(row.GetTextValue(), c.shown) << c.typed;
    }
    // Shows that "None" is not tied to -1 alone.
    EXPECT_EQ(CMFCPropertyGridPropertyEx::AltitudeText(-20), "None");
}

// A number typed past what the settings hold is held at their limit, never
// wrapped round into another (a port of 99999999999 read as -1).
TEST(PropertyGridRow, NumbersPastTheStoredRangeAreHeldAtItsEnds)
{
    struct Case { const char* typed; int value; };
    // Reading stops at the first character that is not part of the number, so "80x" is 80, and
    // text with no number gives 0. The lowest int is written as a subtraction because 2147483648
    // does not fit an int literal.
    const Case cases[] = {{"23", 23},     {"-7", -7},       {"80x", 80},         {"abc", 0},
                          {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    CMFCPropertyGridPropertyEx row("Port", std::string(), "", 36);
    for (const Case& c : cases) {
        row.SetTextValue(c.typed);
        EXPECT_EQ(row.GetIntValue(), c.value) << c.typed;
    }
    // The altitude reading has the same upper limit as the plain number.
    row.SetTextValue("99999999999");
    EXPECT_EQ(row.GetAltitudeValue(), 2147483647);
}

TEST(PropertyGridRow, DeviceRowsSkipUnnamedDevicesButKeepTheirIndices)
{
    // The unnamed device in the middle makes option positions and device indices differ: "Modem C"
    // is the second option but device 2.
    const FakeDevices devices({"Modem A", "", "Modem C"});
    CMFCPropertyGridPropertyEx group("DUATS Setup", 33);
    CMFCPropertyGridPropertyEx* row = group.AddDeviceListRow("Modem", 2, "", 40, devices);
    EXPECT_EQ(row->GetOptions(), (std::vector<std::string>{"Modem A", "Modem C"}));
    EXPECT_EQ(row->GetTextValue(), "Modem C");
    EXPECT_EQ(row->GetDeviceIndex(devices), 2);
    EXPECT_FALSE(row->IsAllowEdit());

    // Device 1 exists but has no name, so it cannot be shown as chosen.
    EXPECT_EQ(group.AddDeviceListRow("Modem", 1, "", 41, devices)->GetTextValue(), "No Devices Found");
    row->SetDeviceValue(-1, devices);
    EXPECT_EQ(row->GetDeviceIndex(devices), -1);
    // 1 is the unnamed device and 3 lies just past the end of the list.
    for (const int gone : {1, 3}) {
        row->SetDeviceValue(gone, devices);
        EXPECT_EQ(row->GetTextValue(), "No Devices Found") << gone;
    }
    // Two devices of one name: the last is the one read back.
    const FakeDevices twins({"Modem", "Modem"});
    // The row keeps only the name, so device 0 cannot be told from device 1 when the index is
    // looked up again.
    row->SetDeviceValue(0, twins);
    EXPECT_EQ(row->GetDeviceIndex(twins), 1);
}

TEST(PropertyGridRow, ListOnOffIconAndNumberRows)
{
    CMFCPropertyGridPropertyEx group("Moving Map", 45);
    // 5 shows as "On": the flag need not be exactly 1.
    CMFCPropertyGridPropertyEx* onOff = group.AddOnOffRow("Track Up", 5, "", 46);
    EXPECT_EQ(onOff->GetTextValue(), "On");
    EXPECT_EQ(onOff->GetOptions(), (std::vector<std::string>{"On", "Off"}));
    EXPECT_FALSE(onOff->IsAllowEdit());
    // Only the exact text "On" reads as 1; a different case or a trailing space already reads as
    // 0.
    for (const auto& [text, flag] : {std::pair{"On", 1}, {"Off", 0}, {"on", 0}, {"On ", 0}}) {
        onOff->SetTextValue(text);
        EXPECT_EQ(onOff->GetOnOffValue(), flag) << text;
    }

    CMFCPropertyGridPropertyEx* icon = group.AddIconRow("Icon", "cessnaicon", "", 47);
    EXPECT_EQ(icon->GetTextValue(), "Cessna");
    EXPECT_EQ(icon->GetOptions().size(), 11u);
    EXPECT_EQ(icon->GetOptions()[9], "Range Ring");
    // Stored icon names are matched with their case, so "CessnaIcon" is unknown and shows "None",
    // just as an empty name does.
    for (const auto& [name, shown] : {std::pair{"circleicon", "Range Ring"}, {"CessnaIcon", "None"}, {"", "None"}}) {
        icon->SetIconValue(name);
        EXPECT_EQ(icon->GetTextValue(), shown) << name;
    }

    // The last two arguments are the ends of the range; the upper one becomes the spin maximum.
    CMFCPropertyGridPropertyEx* number = group.AddNumberRow("Seconds", 30, "", 48, 1, 99);
    EXPECT_EQ(number->GetIntValue(), 30);
    EXPECT_EQ(number->GetValidChars(), "0123456789");
    EXPECT_EQ(number->GetSpinMaximum(), 99);
    number->SetTextValue("42");
    EXPECT_EQ(number->GetIntValue(), 42);

    auto* folder = dynamic_cast<CMFCPropertyGridFileProperty*>(group.AddFolderRow("Logs", "/data/logs", "", 49));
    // Stops the test here if the row is of another type, since the next line uses the pointer.
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->IsFolderPicker());

    // Lookup is by id among the direct children only.
    EXPECT_EQ(group.FindSubItemByData(47), icon);
    EXPECT_EQ(group.FindSubItemByData(49), folder);
    EXPECT_EQ(onOff->GetParent(), &group);
    icon->AddSubItem(std::make_unique<CMFCPropertyGridPropertyEx>("Inner", 0, "", 90));
    EXPECT_EQ(group.FindSubItemByData(90), nullptr);
}

} // namespace
