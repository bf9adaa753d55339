// The program's texts are Windows-1252 bytes, and reach Qt through ToQString:
// a narrow string literal with a character outside ASCII spells it as its
// code page byte ("90\xB0"). Typed as UTF-8, or written as \u00B0 (which the
// compiler stores as UTF-8), the degree sign reads "90Â°" on the screen. The
// sources are read for such literals; the only ones left are those Qt reads
// as UTF-8 itself, and the rows below, each with its reason.

#include "ProgramSources.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SKept {
    const char* path;
    const char* text;   // a part of the literal, as written there
    const char* why;
};

const SKept kKept[] = {
    {"core/Course.cpp", "\\xCB\\x9A", "the ring-above style's own two bytes, as the unit formats give them"},
    {"core/LatLonText.cpp", "\\xCB\\x9A", "the ring-above style's own two bytes, as the unit formats give them"},
    {"core/Elevation.cpp", "\\xCB\\x99", "the dot-above style's own two bytes, as the unit formats give them"},
};

// Calls that take a narrow literal as UTF-8 themselves.
const char* const kUtf8Readers[] = {"QString::fromUtf8(", "QStringLiteral(", "QString::asprintf(", "u8\""};

bool IsHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The value of the \x escape at text[at] (at the backslash), -1 for none.
int HexEscapeAt(const std::string& text, std::size_t at)
{
    if (at + 3 >= text.size() + 1 || text.compare(at, 2, "\\x") != 0 || !IsHex(text[at + 2]) ||
        !IsHex(text[at + 3]))
        return -1;
    return std::stoi(text.substr(at + 2, 2), nullptr, 16);
}

// Whether the literal, as written, holds a character the code page does not
// spell as one byte of its own: a byte outside ASCII typed in (UTF-8 in these
// sources), a \u or \U escape, or a \x escape of a UTF-8 lead byte followed by
// one of a continuation byte.
bool HoldsUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return true;
        if (text[i] != '\\' || i + 1 >= text.size())
            continue;
        if (text[i + 1] == '\\') {
            ++i;
            continue;
        }
        if (text[i + 1] == 'u' || text[i + 1] == 'U')
            return true;
        const int lead = HexEscapeAt(text, i);
        const int next = HexEscapeAt(text, i + 4);
        if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

std::string LineOf(const std::string& text, int line)
{
    std::istringstream lines(text);
    std::string found;
    for (int i = 0; i < line && std::getline(lines, found); ++i) {
    }
    return found;
}

// The literal is read as UTF-8 by Qt or is no narrow literal at all.
bool ReadAsUtf8(const std::string& line, const std::string& literal)
{
    const std::size_t at = line.find("\"" + literal + "\"");
    const std::string before = line.substr(0, at == std::string::npos ? line.size() : at + 1);
    if (at != std::string::npos && at > 0 && std::string("uUL").find(line[at - 1]) != std::string::npos)
        return true;
    return std::any_of(std::begin(kUtf8Readers), std::end(kUtf8Readers),
                       [&](const char* reader) { return before.find(reader) != std::string::npos; });
}

bool IsKept(const SStringLiteral& literal)
{
    return std::any_of(std::begin(kKept), std::end(kKept), [&](const SKept& row) {
        return literal.path == row.path && literal.text.find(row.text) != std::string::npos;
    });
}

} // namespace

TEST(ProgramTexts, LiteralsOutsideAsciiAreWrittenInTheCodePage)
{
    // The check itself, on literals as the sources write them.
    const struct {
        const char* written;
        bool utf8;
    } cases[] = {
        {"Rotate Approach Plate 90\\xB0", false}, {"Rotate Approach Plate 90\\u00b0", true},
        {"90\xC2\xB0", true},                      {"%.0f\\xC2\\xB0", true},
        {"%.0f\\xB0T %.1f", false},               {"a \\\\u00b0 path", false},
        {"\\x93Okay\\x94", false},                 {"plain", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(HoldsUtf8(test.written), test.utf8) << test.written;

    const std::filesystem::path root = qz::SourceDir();
    int literals = 0;
    std::vector<std::string> kept;
    for (const SProgramSource& source : ProgramSources(root)) {
        for (const SStringLiteral& literal : StringLiteralsOf(source)) {
            ++literals;
            if (!HoldsUtf8(literal.text) || ReadAsUtf8(LineOf(source.text, literal.line), literal.text))
                continue;
            if (IsKept(literal)) {
                kept.push_back(literal.path + " " + literal.text);
                continue;
            }
            ADD_FAILURE() << literal.path << ":" << literal.line << " \"" << literal.text
                          << "\" is UTF-8 in program text, which is Windows-1252: write the character as its "
                             "code page byte (\\xB0 for the degree sign)";
        }
    }
    ASSERT_GT(literals, 1000) << "no source was read under " << root;
    for (const SKept& row : kKept)
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(),
                                [&](const std::string& found) {
                                    return found.rfind(std::string(row.path) + " ", 0) == 0 &&
                                           found.find(row.text) != std::string::npos;
                                }))
            << row.path << " \"" << row.text << "\" is no longer there: drop its row";
}

namespace {

// The places that hand Qt a std::string as UTF-8: file paths and web
// addresses (the file system's and the web's bytes), and texts that are
// UTF-8 both ways. Everything else the program shows is program or data text
// (names from the data set, weather, the directory, names the pilot typed
// into the files) and goes through ToQString.
const SKept kUtf8Texts[] = {
    {"planning-ui/ui/InfoInternetDlg.cpp", "QUrl(", "a web address"},
    {"planning-ui/ui/AircraftMainDlg.cpp", "GetFilePath()", "a file path"},
    {"app/ui/SoftwareUpdateOffer.cpp", "installer", "a file path"},
    {"app/ui/MainFrameHost.cpp", "title", "the document's title is its file name"},
    {"app/ui/TabBrowserRightPane.cpp", "QUrl", "a web address"},
    {"app/ui/TabBriefingLeftPane.cpp", "fromLocalFile", "a file path"},
    {"app/ui/LicenseDlg.cpp", "text.str()", "the licence file is UTF-8 text"},
    {"updates/ui/KeyStartupDlg.cpp", "shown.m_str", "the account record: typed, kept and sent to the server as UTF-8"},
    {"updates/ui/UserInfoDlg.cpp", "shown.", "the account record: typed, kept and sent to the server as UTF-8"},
    {"inflight/ui/PageButton.cpp", "setObjectName", "an object name, never shown"},
    {"inflight/ui/TabCtrlEx.cpp", "setObjectName", "an object name, never shown"},
    {"inflight/ui/InFlightKeyPad.cpp", "m_pEdit", "the key pad's own text, read back with toStdString"},
    {"directory/ui/BrowserWnd.cpp", "FileAddressOfFolder", "a file address"},
    {"directory/ui/BrowserWnd.cpp", "QFile", "a file path"},
    {"directory/ui/HtmlDialog.cpp", "QUrl", "a web address"},
    {"reports/ui/PdfViewWnd.cpp", "QFile", "a file path"},
    {"reports/ui/PrintDlg.cpp", "m_strFilePath", "a file path"},
};

} // namespace

TEST(ProgramTexts, StringsReachQtThroughTheCodePageSaveFilePathsAndWebAddresses)
{
    const std::string call = "QString::fromStdString(";
    std::vector<const SKept*> used;
    for (const SProgramSource& source : ProgramSources(qz::SourceDir())) {
        for (std::size_t at = source.text.find(call); at != std::string::npos; at = source.text.find(call, at + 1)) {
            const std::size_t start = source.text.rfind('\n', at) + 1;
            const std::string line = source.text.substr(start, source.text.find('\n', at) - start);
            const auto row = std::find_if(std::begin(kUtf8Texts), std::end(kUtf8Texts), [&](const SKept& kept) {
                return source.path == kept.path && line.find(kept.text) != std::string::npos;
            });
            if (row != std::end(kUtf8Texts)) {
                used.push_back(row);
                continue;
            }
            const int number = int(std::count(source.text.begin(), source.text.begin() + long(at), '\n')) + 1;
            ADD_FAILURE() << source.path << ":" << number << " reads program text as UTF-8 (" << line
                          << "): a name or a text with a byte of the code page shows as a replacement "
                             "character; use ToQString";
        }
    }
    for (const SKept& row : kUtf8Texts)
        EXPECT_NE(std::find(used.begin(), used.end(), &row), used.end())
            << row.path << " \"" << row.text << "\" is no longer there: drop its row";
}
