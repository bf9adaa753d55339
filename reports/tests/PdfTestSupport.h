#pragma once
// Helpers shared by the PDF tests: a scratch folder (ScratchFolder.h), file
// reading and the content stream of a page.

#include "PDF.h"
#include "PDFStream.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class PdfTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder = MakeScratchFolder("qz_reports"); }
    void TearDown() override { RemoveScratchFolder(m_folder); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

inline std::vector<unsigned char> ReadBytes(const std::string& path)
{
    const std::string text = ReadWholeFile(path);
    return {text.begin(), text.end()};
}

// Turns "\n" line ends into the CR LF of the PDF files.
inline std::string Crlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The content stream of the first page: object 8, list position 7.
inline const std::string& FirstPageContent(const CPDF& pdf)
{
    return static_cast<const CPDFStream*>(pdf.GetAt(7))->GetContent();
}

// The full path of a program on the PATH; empty when it is not installed.
inline std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// Runs the program with its output and errors sent to files; returns its exit code.
inline int RunProgram(const std::vector<std::string>& args, const std::string& outPath, const std::string& errPath)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The content stream of a page (0-based) of a document without pictures.
inline const std::string& PageContent(const CPDF& pdf, int page)
{
    return static_cast<const CPDFStream*>(pdf.GetAt(5 + 3 * page + 2))->GetContent();
}

inline int PageCount(const CPDF& pdf)
{
    return (pdf.GetSize() - 5) / 3;
}

// How a text drawn at (x, y) with that alignment shows in a content stream.
inline std::string TextAt(const std::string& text, int size, int x, int y, int alignment)
{
    if (alignment == CPDF::kAlignCenter)
        x -= CPDF::GetTextWidth(text, size) / 2;
    else if (alignment == CPDF::kAlignRight)
        x -= CPDF::GetTextWidth(text, size);
    return "/F1 " + std::to_string(size) + " Tf\r\n" + std::to_string(x) + " " + std::to_string(y) + " Td\r\n(" +
           text + ") Tj\r\n";
}

inline bool Contains(const std::string& content, const std::string& part)
{
    return content.find(part) != std::string::npos;
}
