// Every picture the program asks its icon package for by a name written in
// its sources is in the package the data set ships. The names are collected
// from the sources themselves, so a new lookup of a picture nobody drew
// fails here rather than leaving a layer blank for the pilot.

#include "Icon.h"
#include "IconList.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SLiteral {
    std::string text;
    std::size_t at = 0;    // the offset of its opening quote
};

// The string literals of a C++ source outside its comments, raw strings
// included (their text is not needed: no picture is named in one).
std::vector<SLiteral> StringLiterals(const std::string& code)
{
    std::vector<SLiteral> literals;
    const auto identifierChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (code[i] == 'R' && i + 1 < code.size() && code[i + 1] == '"' && (i == 0 || !identifierChar(code[i - 1]))) {
            const std::size_t open = code.find('(', i + 2);
            if (open == std::string::npos)
                break;
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            i = code.find(close, open);
            if (i == std::string::npos)
                break;
            i += close.size() - 1;
        } else if (code[i] == '\'') {
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\')
                    ++i;
        } else if (code[i] == '"') {
            SLiteral literal{"", i};
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] == '\\')
                    ++i;
                literal.text += code[i];
            }
            literals.push_back(literal);
        }
    }
    return literals;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Tables of bare picture names the program adds ".png" to: the map's
// symbols by zoom level, every entry; the own-ship symbols the settings
// offer, the second of each pair (the first is the name shown).
struct SNameTable {
    const char* opening;
    int stride;
    int offset;
};
constexpr SNameTable kNameTables[] = {{"LevelNames k", 1, 0}, {"g_aOwnShipSymbols[", 2, 1}};

// The names a source asks the icon package for: every literal ending in
// ".png"; the bare names the map's builder looks up with ".png" added (its
// LoadIcon, LoadIconKeyed and Symbol calls) and those of the tables above.
std::set<std::string> AskedNames(const std::string& code)
{
    struct SRange {
        std::size_t from, to;
        const SNameTable* table;
        int seen = 0;
    };
    std::vector<SRange> tables;
    for (const SNameTable& table : kNameTables)
        for (std::size_t at = code.find(table.opening); at != std::string::npos; at = code.find(table.opening, at + 1))
            tables.push_back({at, code.find("};", at), &table});
    std::set<std::string> names;
    for (const SLiteral& literal : StringLiterals(code)) {
        if (EndsWith(literal.text, ".png")) {
            // A path names a file, and ".png" alone is the suffix of a name
            // put together elsewhere.
            if (literal.text != ".png" && literal.text.find_first_of("/\\") == std::string::npos)
                names.insert(literal.text);
            continue;
        }
        const std::string before = code.substr(literal.at < 40 ? 0 : literal.at - 40, std::min<std::size_t>(literal.at, 40));
        bool asked = EndsWith(before, "LoadIcon(") || EndsWith(before, "LoadIconKeyed(") || EndsWith(before, "Symbol(");
        for (SRange& range : tables)
            if (literal.at > range.from && literal.at < range.to)
                asked = asked || range.seen++ % range.table->stride == range.table->offset;
        if (asked && !literal.text.empty())
            names.insert(literal.text + ".png");
    }
    return names;
}

// Literals ending in ".png" that name files, not pictures of the package.
const std::map<std::string, std::string> kNotIcons = {
    {"image.png", "a map picture a backup leaves out"},
    {"image2.png", "a map picture a backup leaves out"},
    {"image3.png", "a map picture a backup leaves out"},
    {"image4.png", "a map picture a backup leaves out"},
    {"x1xreg05.png", "a NEXRAD loop frame among the weather charts"},
    {"ifbutton3.png", "the cockpit's keys are drawn; the name only tells a narrow key from a wide one"},
    {"ifbuttonwide3.png", "the cockpit's keys are drawn; the name only tells a narrow key from a wide one"},
    {"ifbutton.png", "the repeat button's placeholder until its window gives it its picture"},
};

// Folders that hold no program source: the checkout's own, the tools', the
// tests' and the benchmarks'.
bool HoldsNoProgramSource(const std::string& folder, int depth)
{
    if (folder == "tests" || folder == "bench")
        return true;
    return depth == 0 && (folder == "tools" || folder == "fuzz" || folder == "data" || folder.rfind("build", 0) == 0 ||
                          folder.front() == '.');
}

} // namespace

TEST(ShippedIconSet, HoldsEveryPictureTheProgramAsksForByName)
{
    const fs::path root = qz::SourceDir();
    std::map<std::string, std::string> askedBy;   // name -> the first source asking for it
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory()) {
            if (HoldsNoProgramSource(it->path().filename().string(), it.depth()))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream file(it->path(), std::ios::binary);
        std::stringstream code;
        code << file.rdbuf();
        for (const std::string& name : AskedNames(code.str()))
            askedBy.emplace(name, it->path().lexically_relative(root).string());
    }
    // The collection itself works: pictures known to be asked for are found.
    for (const char* known : {"cloudsovercast.png", "lightning.png", "classe2.png", "vorrosesmallf.png", "dof.png",
                              "profileicon.png", "directionarrow.png", "jeticon.png", "tabchart.png"})
        EXPECT_TRUE(askedBy.count(known)) << known << " was not collected from the sources";

    CIconList shipped((root / "data/Services/Quazel/images/images.dat").string());
    ASSERT_GT(shipped.GetSize(), 0);
    for (const auto& [name, source] : askedBy) {
        if (kNotIcons.count(name))
            continue;
        EXPECT_NE(shipped.FindImage(name), nullptr) << "\"" << name << "\", asked for in " << source;
    }
    shipped.DeleteAll();
}

TEST(ShippedIconSet, NamesAreCollectedFromCallsTablesAndLiteralsButNotComments)
{
    const std::string code = R"CODE(
// "commented.png" and LoadIcon("commented") are no lookups
/* "block.png" */
constexpr LevelNames kNames = {"", "small", "large"};
const SOwnShipSymbol g_aOwnShipSymbols[2] = {{"None", ""}, {"Range Ring", "ring"}};
const char* other[] = {"notanicon"};
void F() {
    builder.LoadIcon("bolt");
    builder.LoadIconKeyed("rose", 7);
    Symbol("fix", 0);
    FindIconImage("arrow.png");
    Say("a quote \" inside", 'x', '"');
    auto raw = R"(not "raw.png")";
    Keep("last.png");
}
)CODE";
    EXPECT_EQ(AskedNames(code), (std::set<std::string>{"small.png", "large.png", "ring.png", "bolt.png", "rose.png",
                                                       "fix.png", "arrow.png", "last.png"}));
}
