#include "MarkupNode.h"
#include "ScratchFolder.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n";

class XmlFiles : public ScratchFolderTest {};

// A small trip-like record with every kind of value the writer puts out.
struct Leg {
    std::string ident;
    int altitudeFt = 0;
    double lat = 0;
    std::string remarks;
};

struct Trip {
    std::string name;
    int version = 0;
    double fuelPerHour = 0;
    std::string note;
    std::vector<Leg> legs;
};

void WriteTrip(const Trip& trip, const std::string& path)
{
    CXMLOutFile out("RouteData");
    CMarkupNode* root = out.AddRootElem();
    out.SetAttribInt("Version", trip.version, root);
    CMarkupNode* globals = out.AddChildElem("Globals", root);
    out.AddChildString(globals, "Name", trip.name);
    out.AddChildDouble(globals, "FuelPerHour", trip.fuelPerHour);
    out.SetAttribString("Note", trip.note, globals);
    for (const Leg& leg : trip.legs) {
        CMarkupNode* node = out.AddChildElem("RouteLeg", root);
        out.AddChildString(node, "Ident", leg.ident);
        out.AddChildInt(node, "Altitude", leg.altitudeFt);
        out.AddChildDouble(node, "Lat", leg.lat);
        out.AddChildString(node, "Remarks", leg.remarks);
    }
    out.Save(path);
}

Trip ReadTrip(const std::string& path)
{
    Trip trip;
    CXercesXMLParser in;
    EXPECT_EQ(in.LoadFile(path), 1) << in.GetError();
    CMarkupNode* root = in.FindChildNode("RouteData", in.GetRootNode());
    trip.version = in.GetAttribInt("Version", root, -1);
    CMarkupNode* globals = in.FindChildNode("Globals", root);
    trip.fuelPerHour = in.GetChildDouble("FuelPerHour", globals, -1);
    trip.name = in.GetChildString("Name", globals, "unnamed");
    trip.note = in.GetAttribString("Note", globals);
    for (CMarkupNode* node = in.FindChildNode("RouteLeg", root); node; node = in.FindNextNode("RouteLeg", node)) {
        Leg leg;
        leg.remarks = in.GetChildString("Remarks", node, "");
        leg.ident = in.GetChildString("Ident", node, "");
        leg.altitudeFt = in.GetChildInt("Altitude", node, -1);
        leg.lat = in.GetChildDouble("Lat", node, -1);
        trip.legs.push_back(leg);
    }
    return trip;
}

TEST_F(XmlFiles, WritesTheDeclarationThenOneElementPerLine)
{
    CXMLOutFile out("Root");
    CMarkupNode* root = out.AddRootElem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(out.AddRootElem(), nullptr) << "one root only";
    EXPECT_TRUE(out.AddChildString(root, "A", "1"));
    EXPECT_TRUE(out.AddChildString(root, "B", "x<y"));
    out.SetNodeText(root, "ignored");
    out.Save(At("a.xml"));
    EXPECT_EQ(ReadWholeFile(At("a.xml")),
              kDeclaration + "<Root>\r\n<A>1</A>\r\n<B>x&lt;y</B>\r\n</Root>\r\n");
}

TEST_F(XmlFiles, NumbersAndNestedGroupsHaveTheirFixedForms)
{
    CXMLOutFile out("R");
    CMarkupNode* root = out.AddRootElem();
    CMarkupNode* group = out.AddChildElem("G", root);
    out.AddChildInt(group, "I", -3);
    out.AddChildDouble(group, "D", 2.5);
    out.AddChildString(group, "E", "");
    CMarkupNode* empty = out.AddChildElem("H", root);
    out.SetAttribDouble("at", 0.1, empty);
    out.SetAttribInt("n", 42, root);
    out.AddChildDouble(root, "Big", -1234567.0000004);
    out.Save(At("n.xml"));
    EXPECT_EQ(ReadWholeFile(At("n.xml")),
              kDeclaration +
                  "<R n=\"42\">\r\n<G>\r\n<I>-3</I>\r\n<D>2.500000</D>\r\n<E/>\r\n</G>\r\n"
                  "<H at=\"0.100000\"/>\r\n<Big>-1234567.000000</Big>\r\n</R>\r\n");
}

TEST_F(XmlFiles, WriteReadWriteGivesTheSameBytes)
{
    Trip trip;
    trip.name = "Caf\xE9 \xB0 & <home>";
    trip.version = 6;
    trip.fuelPerHour = 8.25;
    trip.note = "say \"hi\" 'there'";
    trip.legs = {{"KSEA", 4500, 47.449, "a&b"}, {"", -200, -0.5, ""}, {"KPDX", 0, 45.588667, "x"}};
    WriteTrip(trip, At("one.xml"));
    const Trip read = ReadTrip(At("one.xml"));
    EXPECT_EQ(read.name, trip.name);
    EXPECT_EQ(read.version, 6);
    EXPECT_DOUBLE_EQ(read.fuelPerHour, 8.25);
    EXPECT_EQ(read.note, trip.note);
    ASSERT_EQ(read.legs.size(), 3u);
    EXPECT_EQ(read.legs[0].remarks, "a&b");
    EXPECT_EQ(read.legs[1].altitudeFt, -200);
    EXPECT_DOUBLE_EQ(read.legs[2].lat, 45.588667);
    WriteTrip(read, At("two.xml"));
    EXPECT_EQ(ReadWholeFile(At("one.xml")), ReadWholeFile(At("two.xml")));
}

// The reader stops at a zero byte, so a value holding one (a name taken from
// a reply or a record) must not cut off the rest of the file it is saved in.
TEST_F(XmlFiles, AZeroByteInAValueLeavesTheRestOfTheFileReadable)
{
    Trip trip;
    trip.name = std::string("KS\0EA", 5);
    trip.version = 2;
    trip.note = std::string("a\0b", 3);
    trip.legs = {{std::string("P\0AE", 4), 4500, 47.9, std::string("\0", 1)}, {"KBLI", 6000, 48.8, "last"}};
    WriteTrip(trip, At("zero.xml"));
    const Trip read = ReadTrip(At("zero.xml"));
    EXPECT_EQ(read.name, "KSEA");
    EXPECT_EQ(read.note, "ab");
    ASSERT_EQ(read.legs.size(), 2u);
    EXPECT_EQ(read.legs[0].ident, "PAE");
    EXPECT_EQ(read.legs[1].ident, "KBLI");
    EXPECT_EQ(read.legs[1].remarks, "last");
}

TEST_F(XmlFiles, ReaderFallsBackToItsDefaults)
{
    CXercesXMLParser in;
    ASSERT_EQ(in.SetDoc("<R><G a=\"1\" e=\"\" f=\"x\"><Z>9</Z><Y/><X></X><W>abc</W><V>7</V></G></R>"), 1);
    CMarkupNode* root = in.FindChildNode("R", in.GetRootNode());
    CMarkupNode* group = in.FindChildNode("G", root);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(in.GetChildInt("V", group, 5), 7);
    EXPECT_EQ(in.GetChildInt("Z", group, 5), 9) << "children are found in any order";
    EXPECT_EQ(in.GetChildString("Y", group, "d"), "d");
    EXPECT_EQ(in.GetChildString("X", group, "d"), "d");
    EXPECT_EQ(in.GetChildLong("W", group, 5), 0);
    EXPECT_DOUBLE_EQ(in.GetChildDouble("Missing", group, 1.5), 1.5);
    EXPECT_EQ(in.FindChildNode("Missing", group), nullptr);
    EXPECT_EQ(in.GetAttribString("missing", group), "");
    EXPECT_EQ(in.GetAttribString("e", group), "");
    EXPECT_EQ(in.GetAttribInt("a", group, 5), 1);
    EXPECT_EQ(in.GetAttribInt("e", group, 5), 5);
    EXPECT_EQ(in.GetAttribInt("f", group, 5), 0);
    EXPECT_EQ(in.GetAttribBool("missing", group, true), 1);
    EXPECT_DOUBLE_EQ(in.GetAttribDouble("missing", group, 2.5), 2.5);
    EXPECT_EQ(in.GetNodeText(group), "");
    EXPECT_EQ(in.GetNodeInt(group, 3), 3);
    EXPECT_DOUBLE_EQ(in.GetNodeDouble(group, 3.5), 3.5);
}

TEST_F(XmlFiles, FindNextNodePastTheLastKeepsThePosition)
{
    CXercesXMLParser in;
    ASSERT_EQ(in.SetDoc("<R><P>1</P><Q>x</Q><P>2</P></R>"), 1);
    CMarkupNode* root = in.FindChildNode("R", in.GetRootNode());
    CMarkupNode* node = in.FindChildNode("P", root);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(in.FindNextNode("P", node), node) << "moved in place";
    EXPECT_EQ(in.FindNextNode("P", node), nullptr);
    EXPECT_EQ(in.FindNextNode("Q", node), nullptr) << "an element before the node is not found";
    CMarkupNode* after = in.FindChildNode("Q", root);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(in.FindNextNode("P", after), after);
    EXPECT_EQ(after->m_iPos, node->m_iPos) << "the node kept the last P";
}

TEST_F(XmlFiles, UnreadableOrMalformedFilesReadAsDefaults)
{
    CXercesXMLParser missing;
    EXPECT_EQ(missing.LoadFile(At("none.xml")), 0);
    EXPECT_EQ(missing.LoadFile(root.string()), 0) << "a folder is no file";
    EXPECT_EQ(missing.GetRootNode(), nullptr);
    EXPECT_EQ(missing.FindChildNode("R", nullptr), nullptr);
    EXPECT_EQ(missing.GetChildInt("A", nullptr, 4), 4);
    EXPECT_EQ(missing.GetAttribString("a", nullptr), "");

    struct Case { std::string bytes; std::string error; };
    const Case cases[] = {
        {"<R><A>1</A>", "Element tag not found"},
        {"<R><A>1</R>", "End tag does not correspond to A"},
        {std::string("<R><A>1</A>\0</R>", 16), "Element tag not found"},
        {"", ""},
    };
    for (const Case& c : cases) {
        WriteWholeFile(At("bad.xml"), c.bytes);
        CXercesXMLParser in;
        EXPECT_EQ(in.LoadFile(At("bad.xml")), 0);
        EXPECT_EQ(in.GetError(), c.error);
        CMarkupNode* top = in.GetRootNode();
        ASSERT_NE(top, nullptr) << "an empty document is there to be asked";
        EXPECT_EQ(in.FindChildNode("R", top), nullptr);
        EXPECT_EQ(in.GetChildInt("A", top, 4), 4);
    }
}

TEST_F(XmlFiles, TextEndsAtTheFirstZeroByte)
{
    WriteWholeFile(At("z.xml"), std::string("<R><A>1</A></R>\0<junk", 21));
    CXercesXMLParser in;
    ASSERT_EQ(in.LoadFile(At("z.xml")), 1);
    CMarkupNode* root = in.FindChildNode("R", in.GetRootNode());
    EXPECT_EQ(in.GetChildInt("A", root, 0), 1);

    EXPECT_EQ(in.SetDoc(std::string("<R/>\0", 5)), 1);
    EXPECT_EQ(in.FindChildNode("A", root), nullptr) << "the new document replaced the old one";
}

TEST_F(XmlFiles, SaveReportsFailureAndReplacesWhole)
{
    CXMLOutFile out("R");
    out.AddRootElem();
    const std::string missing = At("no-such-folder/r.xml");
    EXPECT_FALSE(out.Save(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string path = At("r.xml");
    WriteWholeFile(path, std::string(500, 'x'));
    ASSERT_TRUE(out.Save(path));
    EXPECT_EQ(std::filesystem::file_size(path), out.GetText().size()) << "a longer old file is replaced whole";
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

} // namespace
