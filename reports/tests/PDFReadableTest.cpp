// Reads generated documents back with poppler's command-line tools, when
// they are installed, to prove that a real reader accepts the files.

#include "PdfTestSupport.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string FindProgram(const std::string& name)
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
int RunProgram(const std::vector<std::string>& args, const std::string& outPath, const std::string& errPath)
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

using ReadableTest = PdfTest;

// Two pages: text in both fonts with characters that need escaping, paths,
// a footer and a red 16 x 8 picture drawn 160 x 80 points at (100, 500).
void WriteSample(const std::string& path)
{
    std::tm date{};
    date.tm_year = 2024 - 1900;
    date.tm_mon = 10;
    date.tm_mday = 30;

    CPDF pdf(path);
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddFooter("Jane Doe", date);
    pdf.AddText("Flight (FAA) C:\\Plans\\trip.dts", 14, 306, 740, CPDF::kAlignCenter);
    pdf.AddImage(ReadBytes(QZ_TEST_DATA_DIR "/red16x8.jpg"), 16, 8, 100, 500, 10.0);
    pdf.SetLineWidth(1.5);
    pdf.SetStrokeColor(0, 0, 1);
    pdf.MoveTo(72, 700);
    pdf.LineTo(540, 700);
    pdf.StrokePath(false);
    pdf.AddPage(CPDF::kLandscape);
    pdf.AddFooter("Jane Doe", date);
    pdf.SetFont("F2");
    pdf.AddText("KSEA V23 KPDX", 10, 72, 500, CPDF::kAlignLeft);
    pdf.Save();
}

TEST_F(ReadableTest, PdftotextGetsTheTextBack)
{
    const std::string pdftotext = FindProgram("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext is not installed";

    WriteSample(PathOf("sample.pdf"));
    ASSERT_EQ(RunProgram({pdftotext, "-layout", PathOf("sample.pdf"), PathOf("sample.txt")}, PathOf("out.log"),
                  PathOf("err.log")),
              0);
    // Poppler reports a broken cross-reference table or stream on stderr.
    EXPECT_EQ(ReadAll(PathOf("err.log")), "");

    const std::string text = ReadAll(PathOf("sample.txt"));
    for (const char* wanted : {"Flight (FAA) C:\\Plans\\trip.dts", "KSEA V23 KPDX", "Page 1", "Page 2",
                               "Prepared for Jane Doe on November 30, 2024 using Aurifal."})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " missing from:\n" << text;
    EXPECT_NE(text.find('\f'), std::string::npos) << "expected two pages";
}

TEST_F(ReadableTest, PdftoppmDrawsThePictureWhereItWasPlaced)
{
    const std::string pdftoppm = FindProgram("pdftoppm");
    if (pdftoppm.empty())
        GTEST_SKIP() << "pdftoppm is not installed";

    WriteSample(PathOf("sample.pdf"));
    // At 72 dpi one pixel is one point; rows count from the top of the page.
    ASSERT_EQ(RunProgram({pdftoppm, "-r", "72", "-f", "1", "-l", "1", "-singlefile", PathOf("sample.pdf"), PathOf("page")},
                  PathOf("out.log"), PathOf("err.log")),
              0);
    EXPECT_EQ(ReadAll(PathOf("err.log")), "");

    const std::string ppm = ReadAll(PathOf("page.ppm"));
    ASSERT_EQ(ppm.rfind("P6\n612 792\n255\n", 0), 0u) << ppm.substr(0, 20);
    const size_t pixels = std::string("P6\n612 792\n255\n").size();
    auto colour = [&](int x, int yFromBottom) {
        const size_t at = pixels + 3 * (static_cast<size_t>(792 - 1 - yFromBottom) * 612 + x);
        return std::vector<int>{static_cast<unsigned char>(ppm[at]), static_cast<unsigned char>(ppm[at + 1]),
                                static_cast<unsigned char>(ppm[at + 2])};
    };
    const std::vector<int> inside = colour(180, 540);
    EXPECT_GT(inside[0], 200);
    EXPECT_LT(inside[1], 60);
    EXPECT_LT(inside[2], 60);
    EXPECT_EQ(colour(300, 540), (std::vector<int>{255, 255, 255}));   // right of the picture
    const std::vector<int> rule = colour(300, 700);                   // the blue line
    EXPECT_LT(rule[0], 60);
    EXPECT_GT(rule[2], 200);
}

} // namespace
