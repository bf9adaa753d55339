#include "Markup.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tree as the public operations see it: one line per element with its
// depth, tag, attribute k and text.
std::string Dump(CMarkup& xml)
{
    std::string out;
    xml.ResetPos();
    int depth = 0;
    for (;;) {
        if (xml.FindElem()) {
            out += std::string(depth, ' ') + xml.GetTagName() + "[" + xml.GetAttrib("k") + "]=" + xml.GetData() + "\n";
            xml.IntoElem();
            ++depth;
        } else if (depth > 0) {
            xml.OutOfElem();
            --depth;
        } else {
            return out;
        }
    }
}

// Positions (parent, element) of every element in document order.
std::vector<std::pair<int, int>> Positions(CMarkup& xml)
{
    std::vector<std::pair<int, int>> out;
    xml.ResetPos();
    int depth = 0;
    for (;;) {
        if (xml.FindElem()) {
            out.emplace_back(xml.GetPosParent(), xml.GetPos());
            xml.IntoElem();
            ++depth;
        } else if (depth > 0) {
            xml.OutOfElem();
            --depth;
        } else {
            return out;
        }
    }
}

TEST(Markup, FindsSiblingsForwardOnly)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<a><b>1</b><c/><b>2</b></a>"));
    ASSERT_TRUE(xml.FindElem("a"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.FindElem("b"));
    EXPECT_EQ(xml.GetData(), "1");
    ASSERT_TRUE(xml.FindElem("b"));
    EXPECT_EQ(xml.GetData(), "2");
    EXPECT_FALSE(xml.FindElem("b"));
    EXPECT_EQ(xml.GetData(), "2");
    EXPECT_FALSE(xml.FindElem("c")) << "an element before the current one is not found";
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_EQ(xml.GetTagName(), "a");
    EXPECT_FALSE(xml.FindChildElem("b")) << "the child search goes on after the last b";
    xml.SetPos(xml.GetPosParent(), xml.GetPos(), 0);
    EXPECT_TRUE(xml.FindChildElem("c"));
    EXPECT_TRUE(xml.FindChildElem("b"));
    EXPECT_FALSE(xml.FindChildElem("c"));
    xml.IntoElem();
    EXPECT_EQ(xml.GetData(), "2");
    xml.ResetMainPos();
    EXPECT_TRUE(xml.FindElem("b"));
    EXPECT_EQ(xml.GetData(), "1") << "the finds start again at the first child";
    xml.ResetPos();
    EXPECT_TRUE(xml.FindElem("a"));
}

TEST(Markup, MatchesWholeNamesOnly)
{
    struct Case { const char* doc; const char* name; const char* wanted; };
    const Case cases[] = {
        {"<r><ab>1</ab><a>2</a></r>", "a", "2"},
        {"<r><a>1</a><ab>2</ab></r>", "ab", "2"},
        {"<r><A>1</A><a>2</a></r>", "a", "2"},
        {"<r><a>1</a></r>", "a b", "1"},
        {"<r><a>1</a></r>", "a[0]", "1"},
        {"<r>< ab>1</ab><\ta k='v'>2</a></r>", "a", "2"},
    };
    for (const Case& c : cases) {
        CMarkup xml;
        ASSERT_TRUE(xml.SetDoc(c.doc));
        xml.FindElem();
        xml.IntoElem();
        EXPECT_EQ(xml.GetElemString(c.name, "none"), c.wanted) << c.doc << " " << c.name;
    }
}

TEST(Markup, SkipsPrologCommentsAndTrailingText)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<?xml version=\"1.0\"?>\r\n<!-- a > comment -->\r\n"
                           "<!DOCTYPE r [ <!ENTITY e \"x>y\"> ]>\r\n"
                           "<r>\r\n<!-- inner --><?pi x?><![CDATA[<q>]]><c>v</c>\r\n</r> trailing <junk"));
    ASSERT_TRUE(xml.FindElem("r"));
    ASSERT_TRUE(xml.FindChildElem());
    EXPECT_EQ(xml.GetPosChild(), xml.GetPos() + 1);
    xml.IntoElem();
    EXPECT_EQ(xml.GetTagName(), "c");
    EXPECT_EQ(xml.GetData(), "v");
    xml.ResetPos();
    EXPECT_TRUE(xml.FindElem("r"));
    EXPECT_FALSE(xml.FindElem()) << "only the first root is parsed";
}

TEST(Markup, MalformedDocumentsGiveTheirErrorAndNoElements)
{
    struct Case { const char* doc; const char* error; };
    const Case cases[] = {
        {"<a><b></a>", "End tag does not correspond to b"},
        {"<a></b>", "End tag does not correspond to a"},
        {"<a>", "Element tag not found"},
        {"<a><b/>text", "Element tag not found"},
        {"   ", "Element tag not found"},
        {"<a", "End of tag not found"},
        {"<a><b x='1'", "End of tag not found"},
        {"<", "Abrupt end within tag"},
        {"<a>< ", "Abrupt end within tag"},
        {"<'a'>", "Tag starts with quote"},
        {"<!-- open", "Invalid node"},
        {"<?pi", "Invalid node"},
        {"<!", "Invalid node"},
        {"<!DOCTYPE a [ >", "Invalid node"},
        {"<a></", "End tag not completed for element a"},
        {"<a></a", "End tag not completed for element a"},
        {"<a><b></b x='>", "End tag not completed for element b"},
    };
    for (const Case& c : cases) {
        CMarkup xml;
        EXPECT_FALSE(xml.SetDoc(c.doc)) << c.doc;
        EXPECT_EQ(xml.GetError(), c.error) << c.doc;
        EXPECT_FALSE(xml.IsWellFormed()) << c.doc;
        EXPECT_EQ(xml.GetDoc(), c.doc);
        EXPECT_FALSE(xml.FindElem());
        EXPECT_FALSE(xml.FindChildElem());
        EXPECT_FALSE(xml.IntoElem());
        EXPECT_EQ(xml.GetElemInt("a", 5), 5);
        EXPECT_EQ(xml.GetData(), "");
        EXPECT_EQ(xml.GetAttrib("x"), "");
        EXPECT_FALSE(xml.SetAttrib("x", "1"));
    }
    CMarkup empty;
    EXPECT_FALSE(empty.SetDoc(""));
    EXPECT_EQ(empty.GetError(), "") << "an empty text is no error";
    EXPECT_FALSE(empty.SetDoc(nullptr));

    CMarkup reused;
    ASSERT_FALSE(reused.SetDoc("<a><b></a>"));
    ASSERT_TRUE(reused.SetDoc("<a/>"));
    EXPECT_EQ(reused.GetError(), "");
}

TEST(Markup, ElementGettersFallBackOnlyForMissingOrEmptyText)
{
    struct Case { const char* doc; int wanted; };
    const Case cases[] = {
        {"<r/>", 7},
        {"<r><x/></r>", 7},
        {"<r><x></x></r>", 7},
        {"<r><x>abc</x></r>", 0},
        {"<r><x> 12kg</x></r>", 12},
        {"<r><x>-3</x></r>", -3},
        {"<r><x>+4.9</x></r>", 4},
        {"<r><x>99999999999</x></r>", INT_MAX},
        {"<r><x>-99999999999</x></r>", INT_MIN},
    };
    for (const Case& c : cases) {
        CMarkup xml;
        ASSERT_TRUE(xml.SetDoc(c.doc));
        xml.FindElem();
        xml.IntoElem();
        EXPECT_EQ(xml.GetElemInt("x", 7), c.wanted) << c.doc;
    }
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<r><d>2.5</d><e>1e3x</e><s>  </s></r>"));
    xml.FindElem();
    xml.IntoElem();
    EXPECT_DOUBLE_EQ(xml.GetElemDouble("d", 9), 2.5);
    EXPECT_DOUBLE_EQ(xml.GetElemDouble("e", 9), 1000);
    EXPECT_EQ(xml.GetElemString("s", "dflt"), "  ") << "white space is text";
}

TEST(Markup, ARealThatIsNoFiniteNumberKeepsTheDefault)
{
    // A weight, an arm or a fuel flow of a damaged file must not come in as
    // NaN or infinity: every test against a limit would then pass or fail
    // at random.
    struct Case { const char* text; double wanted; };
    const Case cases[] = {
        {"nan", 9}, {"NaN", 9}, {"-nan", 9}, {"inf", 9}, {"-Infinity", 9},
        {"1e999", 9}, {"-1e999", 9}, {"nan(1)", 9}, {"infinite", 9},
        {"2.5", 2.5}, {"-0.5", -0.5}, {"1e3x", 1000}, {"abc", 0}, {"1e-400", 0},
    };
    for (const Case& c : cases) {
        CMarkup xml;
        const std::string doc = std::string("<r a=\"") + c.text + "\"><x>" + c.text + "</x></r>";
        ASSERT_TRUE(xml.SetDoc(doc));
        ASSERT_TRUE(xml.FindElem());
        EXPECT_DOUBLE_EQ(xml.GetAttribDouble("a", 9), c.wanted) << c.text;
        xml.IntoElem();
        EXPECT_DOUBLE_EQ(xml.GetElemDouble("x", 9), c.wanted) << c.text;
    }
}

TEST(Markup, DefaultedReadsMustFollowDocumentOrder)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<Aircraft><Name>C172</Name><Inches>39</Inches></Aircraft>"));
    xml.FindElem("Aircraft");
    xml.IntoElem();
    EXPECT_EQ(xml.GetElemString("Name", ""), "C172");
    EXPECT_EQ(xml.GetElemInt("DefaultWeight", 2300), 2300);
    EXPECT_EQ(xml.GetElemInt("Inches", 0), 39);

    ASSERT_TRUE(xml.SetDoc("<Aircraft><Inches>39</Inches><Name>C172</Name></Aircraft>"));
    xml.FindElem("Aircraft");
    xml.IntoElem();
    EXPECT_EQ(xml.GetElemString("Name", ""), "C172");
    EXPECT_EQ(xml.GetElemInt("Inches", 35), 35);
}

TEST(Markup, DecodesEntitiesButNotCdata)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<r><c><![CDATA[a<b]]></c><w> <![CDATA[&amp;]]> </w>"
                           "<e>x &amp; y &foo;</e><q>&lt;&gt;&apos;&quot;&#65;&amp</q>"
                           "<p>\xB0 \xE9</p></r>"));
    xml.FindElem();
    xml.IntoElem();
    EXPECT_EQ(xml.GetElemString("c", ""), "a<b");
    EXPECT_EQ(xml.GetElemString("w", ""), "&amp;");
    EXPECT_EQ(xml.GetElemString("e", ""), "x & y &foo;");
    EXPECT_EQ(xml.GetElemString("q", ""), "<>'\"&#65;&amp");
    EXPECT_EQ(xml.GetElemString("p", ""), "\xB0 \xE9") << "code-page bytes pass through";
}

TEST(Markup, ReadsQuotedAttributesOfTheStartTag)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<r a=\"1\" b='x &amp; &quot;y&quot;' c=2 d = \"4.5\" e=\"\"><a>9</a></r>"));
    EXPECT_EQ(xml.GetAttrib("a"), "") << "no element is current";
    xml.FindElem();
    EXPECT_EQ(xml.GetAttrib("a"), "1");
    EXPECT_EQ(xml.GetAttrib("b"), "x & \"y\"");
    EXPECT_EQ(xml.GetAttrib("c"), "") << "an unquoted value is not found";
    EXPECT_EQ(xml.GetAttrib("r"), "") << "the tag name is no attribute";
    EXPECT_EQ(xml.GetAttribInt("a", 8), 1);
    EXPECT_EQ(xml.GetAttribInt("e", 8), 8);
    EXPECT_EQ(xml.GetAttribInt("z", 8), 8);
    EXPECT_EQ(xml.GetAttribBool("z", 1), 1);
    EXPECT_DOUBLE_EQ(xml.GetAttribDouble("d", 0), 4.5);

    ASSERT_TRUE(xml.SetDoc("<r v=\"open></r>"));
    xml.FindElem();
    EXPECT_EQ(xml.GetAttrib("v"), "") << "a value never reaches past its start tag";
}

TEST(Markup, AddElemWritesOneElementPerLine)
{
    CMarkup xml;
    ASSERT_TRUE(xml.AddElem("Root"));
    EXPECT_EQ(xml.GetDoc(), "<Root/>\r\n");
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem("A", "1"));
    EXPECT_EQ(xml.GetDoc(), "<Root>\r\n<A>1</A>\r\n</Root>\r\n");
    ASSERT_TRUE(xml.AddElem("B", "x<y"));
    const std::string built = "<Root>\r\n<A>1</A>\r\n<B>x&lt;y</B>\r\n</Root>\r\n";
    EXPECT_EQ(xml.GetDoc(), built);
    EXPECT_EQ(xml.GetData(), "x<y");
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_FALSE(xml.AddElem("Second")) << "one root only";
    xml.ResetPos();
    EXPECT_FALSE(xml.AddElem("Second"));
    EXPECT_EQ(xml.GetDoc(), built);

    // Into an element with no content, and between siblings.
    ASSERT_TRUE(xml.SetDoc("<r><a></a><b/>\r\n<c/></r>"));
    xml.FindElem();
    xml.IntoElem();
    xml.FindElem("a");
    xml.IntoElem();
    ASSERT_TRUE(xml.AddElem("n", "&"));
    xml.OutOfElem();
    xml.FindElem("b");
    ASSERT_TRUE(xml.AddElem("m"));
    EXPECT_EQ(xml.GetDoc(), "<r><a>\r\n<n>&amp;</n>\r\n</a><b/>\r\n<m/>\r\n<c/></r>");
    EXPECT_TRUE(xml.FindElem("c")) << "the sibling after the new one is still linked";
}

TEST(Markup, SetAttribInsertsThenReplacesTheValue)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<r><A/><B>t</B></r>"));
    EXPECT_FALSE(xml.SetAttrib("v", "1")) << "no element is current";
    xml.FindElem();
    xml.IntoElem();
    xml.FindElem("A");
    ASSERT_TRUE(xml.SetAttrib("v", "say \"hi\" & 'bye' <>"));
    EXPECT_EQ(xml.GetDoc(), "<r><A v=\"say &quot;hi&quot; &amp; &apos;bye&apos; &lt;&gt;\"/><B>t</B></r>");
    EXPECT_EQ(xml.GetAttrib("v"), "say \"hi\" & 'bye' <>");
    ASSERT_TRUE(xml.SetAttrib("v", "2"));
    EXPECT_EQ(xml.GetDoc(), "<r><A v=\"2\"/><B>t</B></r>");
    ASSERT_TRUE(xml.SetAttrib("w", "3"));
    xml.OutOfElem();
    ASSERT_TRUE(xml.SetAttrib("k", "on root"));
    EXPECT_EQ(xml.GetDoc(), "<r k=\"on root\"><A v=\"2\" w=\"3\"/><B>t</B></r>");
    xml.IntoElem();
    EXPECT_TRUE(xml.FindElem("B"));
    EXPECT_EQ(xml.GetData(), "t");
}

// Random additions and attribute changes anywhere in a growing document: the
// index kept up by the edits must always equal a fresh parse of the text, and
// every line must hold one element tag or one text element.
TEST(Markup, EditsKeepTheIndexInStepWithTheText)
{
    std::mt19937 random(20240611);
    const char* texts[] = {"", "1", "a<b>&c", "\xB0", " spaced "};
    const std::regex line(R"(<[^<>/]+/>|<[^<>/]+( [^<>]*)?>|</[^<>]+>|<([^<> ]+)( [^<>]*)?>[^<>]*</\2>)");
    CMarkup xml;
    ASSERT_TRUE(xml.AddElem("Root"));
    for (int step = 0; step < 400; ++step) {
        const auto positions = Positions(xml);
        const auto [parent, element] = positions[random() % positions.size()];
        ASSERT_TRUE(xml.SetPos(parent, element, 0));
        const std::string text = texts[random() % std::size(texts)];
        switch (random() % 3) {
        case 0:
            if (parent) {
                ASSERT_TRUE(xml.AddElem("s" + std::to_string(step), text));
            }
            break;
        case 1:
            // Children go under elements without text, as the writer adds them.
            if (xml.GetData().empty()) {
                xml.IntoElem();
                ASSERT_TRUE(xml.AddElem("c" + std::to_string(step), text));
            }
            break;
        default:
            ASSERT_TRUE(xml.SetAttrib("k", text + std::to_string(step)));
            break;
        }
        CMarkup fresh;
        ASSERT_TRUE(fresh.SetDoc(xml.GetDoc().c_str())) << fresh.GetError();
        ASSERT_EQ(Dump(xml), Dump(fresh)) << "step " << step;
    }
    const std::string& doc = xml.GetDoc();
    size_t start = 0;
    for (size_t end; (end = doc.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_TRUE(std::regex_match(doc.substr(start, end - start), line)) << doc.substr(start, end - start);
    EXPECT_EQ(start, doc.size());
}

TEST(Markup, HostileDocumentsNeitherCrashNorExhaustTheStack)
{
    const int depth = 200000;
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc((open + "x" + close).c_str()));
    for (int i = 0; i < depth; ++i) {
        ASSERT_TRUE(xml.FindElem("a"));
        xml.IntoElem();
    }
    xml.OutOfElem();
    EXPECT_EQ(xml.GetData(), "x");

    EXPECT_FALSE(xml.SetDoc(open.c_str()));
    EXPECT_EQ(xml.GetError(), "Element tag not found");

    const std::string huge(16 << 20, 'x');
    ASSERT_TRUE(xml.SetDoc(("<r v=\"" + huge + "\">" + huge + "</r>").c_str()));
    xml.FindElem();
    EXPECT_EQ(xml.GetData().size(), huge.size());
    EXPECT_EQ(xml.GetAttrib("v").size(), huge.size());
}

// Mutated documents: whatever a parse answers, reads and edits stay safe, and a
// failed parse leaves a document without elements.
TEST(Markup, MutatedDocumentsAreHandledSafely)
{
    const std::string seed =
        "<?xml version=\"1.0\"?>\r\n<!DOCTYPE r [<!ENTITY e 'v'>]>\r\n<r a=\"1\">\r\n<!-- c -->\r\n"
        "<b k='x &amp; y'>t&lt;</b>\r\n<c/>\r\n<d><![CDATA[<z>]]></d>\r\n<e><f>1</f></e>\r\n</r>\r\n";
    const char alphabet[] = "<>/!?-[]='\" \r\nab&;";
    std::mt19937 random(7);
    int parsed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string doc = seed;
        for (int edits = 1 + random() % 4; edits > 0; --edits) {
            const size_t at = random() % doc.size();
            switch (random() % 3) {
            case 0: doc[at] = alphabet[random() % (sizeof alphabet - 1)]; break;
            case 1: doc.erase(at, 1 + random() % 8); break;
            default: doc.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]); break;
            }
            if (doc.empty())
                doc = "<";
        }
        CMarkup xml;
        parsed += xml.SetDoc(doc.c_str());
        if (!xml.IsWellFormed()) {
            EXPECT_FALSE(xml.IsWellFormed());
            EXPECT_FALSE(xml.FindElem());
            continue;
        }
        Dump(xml);
        for (const auto& [parent, element] : Positions(xml)) {
            xml.SetPos(parent, element, 0);
            xml.SetAttrib("k", "v");
            xml.GetAttrib("a");
            xml.IntoElem();
            xml.AddElem("n", "t");
        }
        Dump(xml);
    }
    EXPECT_GT(parsed, 300) << "the mutations must leave enough documents that parse";
}

TEST(Markup, StalePositionsAreRefused)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<r><a><b/></a></r>"));
    EXPECT_FALSE(xml.SetPos(0, 99, 0));
    EXPECT_FALSE(xml.SetPos(-1, -1, -1));
    EXPECT_FALSE(xml.SetPos(0, 3, 0)) << "element 3 is no child of the document level";
    EXPECT_TRUE(xml.SetPos(1, 2, 3));
    EXPECT_EQ(xml.GetTagName(), "a");
    EXPECT_EQ(xml.GetPosChild(), 3);
    CMarkup copy;
    copy = xml;
    EXPECT_EQ(copy.GetTagName(), "a");
    EXPECT_EQ(copy.GetDoc(), xml.GetDoc());
}

} // namespace
