/*
 * Measures windows against a low screen and checks that a table of them leaves no window class
 * out. ExpectEveryWindowFits makes each window of the table, takes its smallest size once laid out
 * and compares that with the room the screen leaves. It then reads the headers of a folder as
 * text, collects the classes that derive from the given bases and reports those the table does not
 * name.
 */
#include "WindowFit.h"

#include <QLayout>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

// Leaves 1272 x 680: 4 px of border on either side and 40 px of height are taken off.
QSize LowScreenRoom()
{
    const QSize screen(1280, 720);
    const QSize frame(2 * 4, 40);
    return screen - frame;
}

QSize SmallestWindowSize(QWidget& window)
{
    // Style and font must be applied first, since the size hints of the controls depend on them.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        // A window's layout sets the window's minimum size when it is
        // activated, keeping a minimum the window set itself.
        layout->activate();
        // A layout sets the minimum size of a top-level window only, so for an embedded widget the
        // hint is taken in as well. expandedTo keeps the larger of each side: 300 x 100 and 200 x
        // 150 give 300 x 150.
        return window.isWindow() ? window.minimumSize() : window.minimumSize().expandedTo(window.minimumSizeHint());
    }
    // Placed by hand: its controls follow its size, down to the least it takes.
    return window.minimumSize();
}

::testing::AssertionResult FitsLowScreen(QWidget& window)
{
    const QSize smallest = SmallestWindowSize(window);
    const QSize room = LowScreenRoom();
    if (smallest.width() <= room.width() && smallest.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << window.windowTitle().toStdString() << "\" ("
                                         << window.metaObject()->className() << ") needs " << smallest.width() << " x "
                                         << smallest.height() << " where the screen leaves " << room.width() << " x "
                                         << room.height();
}

std::set<std::string> WindowClassesDeclaredIn(const std::string& folder, const std::set<std::string>& bases)
{
    // class CName [final] : public CBase[, public CMore] {
    static const std::regex declaration(R"(\bclass\s+(\w+)(?:\s+final)?\s*:([^{;]*)\{)");
    // Takes one base at a time from the comma-separated list, passing over the access word and any
    // template arguments.
    static const std::regex base(R"((?:public|protected|private)?\s*([\w:]+)(?:<[^>]*>)?\s*(?:,|$))");
    std::vector<std::pair<std::string, std::vector<std::string>>> classes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string header = text.str();
        // A forward declaration does not match, as the pattern needs both a colon and an opening
        // brace.
        for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
            std::vector<std::string> itsBases;
            const std::string list = (*it)[2];
            for (std::sregex_iterator b(list.begin(), list.end(), base); b != std::sregex_iterator(); ++b) {
                std::string name = (*b)[1];
                const auto scope = name.rfind("::");
                // Bases are compared without their namespace: "ui::CBase" counts as "CBase".
                itsBases.push_back(scope == std::string::npos ? name : name.substr(scope + 2));
            }
            classes.emplace_back((*it)[1], std::move(itsBases));
        }
    }
    std::set<std::string> windowBases = bases;
    std::set<std::string> found;
    // Headers come in no set order, so a class may be met before its base. With CB : CA listed
    // before CA : CDialog, the first pass finds CA, the second CB, and the third adds nothing and
    // ends the loop.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [name, itsBases] : classes) {
            if (found.count(name))
                continue;
            for (const auto& itsBase : itsBases)
                if (windowBases.count(itsBase)) {
                    found.insert(name);
                    windowBases.insert(name);
                    grown = true;
                    break;
                }
        }
    }
    return found;
}

void ExpectEveryWindowFits(const std::vector<SWindowToMeasure>& windows, const std::string& folder,
                           const std::set<std::string>& notWindows, const std::set<std::string>& bases)
{
    // Starting from the exempt classes keeps them from being reported as missing.
    std::set<std::string> measured = notWindows;
    for (const SWindowToMeasure& window : windows) {
        SCOPED_TRACE(window.className + (window.which.empty() ? "" : " " + window.which));
        measured.insert(window.className);
        const std::unique_ptr<QWidget> made = window.make();
        EXPECT_TRUE(FitsLowScreen(*made));
    }
    // The table may hold more: top-level windows over a plain widget base.
    std::set<std::string> missing;
    for (const std::string& declared : WindowClassesDeclaredIn(folder, bases))
        if (!measured.count(declared))
            missing.insert(declared);
    // Comparing whole sets makes the failure print the names left out.
    EXPECT_EQ(missing, std::set<std::string>{}) << "windows of " << folder << " missing from its table to measure";
}
