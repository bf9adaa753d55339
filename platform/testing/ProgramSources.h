#pragma once
// The sources of both programs read as text, for the guard tests that check
// a table of theirs names every member of a kind the sources hold (every
// text that tells of success, every list that keeps marks).

#include <filesystem>
#include <string>
#include <vector>

struct SProgramSource {
    std::string path;   // from the checkout's root, '/'-separated
    std::string text;
};

// Every .cpp and .h of both programs under root: tests, benchmarks, fuzz
// targets, the fixture writers and the test support are none of them.
std::vector<SProgramSource> ProgramSources(const std::filesystem::path& root);

struct SStringLiteral {
    std::string path;
    int line;
    std::string text;   // as written between its quotes, escapes unread
};

// The string literals of the source outside comments and #include lines.
std::vector<SStringLiteral> StringLiteralsOf(const SProgramSource& source);

// Whether some tests/ folder under root defines the test "Suite.Name"
// (TEST, TEST_F or TEST_P).
bool TestIsDefined(const std::filesystem::path& root, const std::string& suiteDotName);
// The text of the source that defines the test "Suite.Name"; empty when none does.
std::string TestSourceOf(const std::filesystem::path& root, const std::string& suiteDotName);
