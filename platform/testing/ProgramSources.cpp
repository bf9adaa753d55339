/*
 * Reads a source tree as plain text and answers questions about it without compiling anything. One
 * walk gathers the program's files, whose text a small hand-written scanner then splits into
 * string literals with their line numbers. A second walk finds test definitions by pattern and
 * caches where each one is, so both test lookups share a single pass over a given root.
 */
#include "ProgramSources.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Bare folder names, compared at each level of the walk, so a "tests" folder deep inside a module
// is left out too.
const std::set<std::string> kNotProgramFolders = {"tests", "bench", "fuzz", "tools", "testing", "build", ".git"};

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Skips a quoted run that starts at i (its opening quote); returns the index
// after its closing quote.
std::size_t SkipQuoted(const std::string& text, std::size_t i)
{
    const char quote = text[i];
    // A backslash takes the next character with it, so the inner quote of "a\"b" does not end the
    // run.
    for (++i; i < text.size() && text[i] != quote && text[i] != '\n'; ++i)
        if (text[i] == '\\')
            ++i;
    return i + 1;
}

// The "Suite.Name" of every test the tests/ folders under root define, with
// the source that defines it, read once.
const std::map<std::string, std::filesystem::path>& DefinedTests(const std::filesystem::path& root)
{
    // Keyed by the root as spelled, and kept until the program ends: tests added to the tree after
    // the first call are not seen.
    static std::map<std::string, std::map<std::string, std::filesystem::path>> byRoot;
    auto [entry, fresh] = byRoot.try_emplace(root.string());
    if (!fresh)
        return entry->second;
    // The \b keeps longer macro names such as MY_TEST from matching; TEST_F(Foo, Bar) is stored as
    // "Foo.Bar".
    static const std::regex definition(R"(\bTEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\))");
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "build" || name == ".git")) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".cpp" || it->path().parent_path().filename() != "tests")
            continue;
        const std::string text = ReadText(it->path());
        // emplace keeps the first source found when two define the same name.
        for (std::sregex_iterator m(text.begin(), text.end(), definition), end; m != end; ++m)
            entry->second.emplace((*m)[1].str() + "." + (*m)[2].str(), it->path());
    }
    return entry->second;
}

} // namespace

std::vector<SProgramSource> ProgramSources(const std::filesystem::path& root)
{
    std::vector<SProgramSource> sources;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        if (it->is_directory()) {
            // Pruned here, before the walk descends, so nothing below the folder is visited.
            if (kNotProgramFolders.count(it->path().filename().string()))
                it.disable_recursion_pending();
            continue;
        }
        const std::filesystem::path extension = it->path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        sources.push_back({it->path().lexically_relative(root).generic_string(), ReadText(it->path())});
    }
    return sources;
}

std::vector<SStringLiteral> StringLiteralsOf(const SProgramSource& source)
{
    std::vector<SStringLiteral> literals;
    const std::string& text = source.text;
    int line = 1;
    bool lineIsInclude = text.compare(0, 8, "#include") == 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            // With the newline last in the text, i + 1 equals its size, which compare still
            // accepts.
            lineIsInclude = text.compare(i + 1, 8, "#include") == 0;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            // Stops on the newline, not after it, so the branch above counts the line.
            i = text.find('\n', i);
            i = i == std::string::npos ? text.size() : i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i)
                line += text[i] == '\n' ? 1 : 0;
        } else if (c == '\'') {
            // Skipped so that the quote in '"' does not open a string.
            i = SkipQuoted(text, i);
        } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
            // R"delimiter( ... )delimiter"
            const std::size_t open = text.find('(', i);
            // For R"x(ab)x" the delimiter is x and the text ends at )x"; a plain quote inside does
            // not end it.
            const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const std::size_t end = text.find(close, open);
            const std::size_t stop = end == std::string::npos ? text.size() : end + close.size();
            // Stored before the newlines inside are counted, so the literal carries the line it
            // starts on.
            literals.push_back({source.path, line, text.substr(open + 1, end - open - 1)});
            for (; i < stop; ++i)
                line += text[i] == '\n' ? 1 : 0;
        } else if (c == '"') {
            const std::size_t end = SkipQuoted(text, i);
            // For "ab" with its opening quote at 10, end is 14 and the length 14 - 10 - 2 = 2.
            if (!lineIsInclude)
                literals.push_back({source.path, line, text.substr(i + 1, end - i - 2)});
            i = end;
        } else {
            ++i;
        }
    }
    return literals;
}

bool TestIsDefined(const std::filesystem::path& root, const std::string& suiteDotName)
{
    return DefinedTests(root).count(suiteDotName) > 0;
}

std::string TestSourceOf(const std::filesystem::path& root, const std::string& suiteDotName)
{
    const auto& tests = DefinedTests(root);
    const auto found = tests.find(suiteDotName);
    return found == tests.end() ? std::string() : ReadText(found->second);
}
