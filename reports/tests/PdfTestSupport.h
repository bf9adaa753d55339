#pragma once
// Helpers shared by the PDF tests: a temporary folder, file reading and the
// content stream of a page.

#include "PDF.h"
#include "PDFStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

// A fresh folder under the system's temporary folder, removed afterwards.
class PdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("qz_reports_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<unsigned char> ReadBytes(const std::string& path)
{
    const std::string text = ReadAll(path);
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
