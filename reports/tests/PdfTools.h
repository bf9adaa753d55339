#pragma once
// The real PDF tools on a written report, when they are installed: qpdf's
// structure check and a page rendered by pdftoppm at one pixel a point.

#include "PdfTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

// A page rendered at 72 dpi: one pixel a point.
class RenderedPage {
public:
    explicit RenderedPage(std::string ppm) : m_ppm(std::move(ppm))
    {
        m_ok = m_ppm.rfind(kHeader, 0) == 0 && m_ppm.size() == std::string(kHeader).size() + 612 * 792 * 3;
    }
    bool IsValid() const { return m_ok; }
    // The darkest channel of the pixel at page point (x, y), y from the bottom.
    int Darkness(int x, int y) const
    {
        const size_t at = std::string(kHeader).size() + 3 * (static_cast<size_t>(791 - y) * 612 + x);
        int lightest = 0;
        for (int i = 0; i < 3; ++i)
            lightest = std::max(lightest, 255 - static_cast<unsigned char>(m_ppm[at + i]));
        return lightest;
    }
    // How dark the darkest pixel within one point of (x, y) is.
    int DarknessNear(int x, int y) const
    {
        int darkest = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::max(darkest, Darkness(x + dx, y + dy));
        return darkest;
    }
    int InkedPixels() const
    {
        int count = 0;
        for (int y = 0; y < 792; ++y)
            for (int x = 0; x < 612; ++x)
                count += Darkness(x, y) > 64;
        return count;
    }

private:
    static constexpr const char* kHeader = "P6\n612 792\n255\n";
    std::string m_ppm;
    bool m_ok = false;
};

// Runs the tool with its output in the folder; false when it is not installed.
inline bool RunTool(const std::filesystem::path& folder, const std::string& program, std::vector<std::string> args,
                    int& exitCode)
{
    const std::string path = FindProgram(program);
    if (path.empty())
        return false;
    args.insert(args.begin(), path);
    exitCode = RunProgram(args, (folder / (program + ".out")).string(), (folder / (program + ".err")).string());
    return true;
}

inline void CheckWithQpdf(const std::filesystem::path& folder, const std::string& path)
{
    int exitCode = -1;
    if (!RunTool(folder, "qpdf", {"--check", path}, exitCode)) {
        std::cout << "qpdf is not installed; the file structure check is skipped\n";
        return;
    }
    EXPECT_EQ(exitCode, 0) << ReadWholeFile((folder / "qpdf.out").string())
                           << ReadWholeFile((folder / "qpdf.err").string());
}

// The portrait page (1 for the first), or an invalid page when pdftoppm is missing.
inline RenderedPage RenderPage(const std::filesystem::path& folder, const std::string& path, int page)
{
    int exitCode = -1;
    const std::string number = std::to_string(page);
    if (!RunTool(folder, "pdftoppm",
                 {"-r", "72", "-f", number, "-l", number, "-singlefile", path, (folder / "page").string()}, exitCode))
        return RenderedPage("");
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadWholeFile((folder / "pdftoppm.err").string()), "");
    return RenderedPage(ReadWholeFile((folder / "page.ppm").string()));
}
