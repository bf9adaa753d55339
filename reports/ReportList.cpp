/*
 * Finds the PDF reports in a folder and turns their names into an order and a caption, without
 * opening a file. A name is read by position: two kind letters, then a 14-digit time stamp.
 * Sorting skips the letters; the caption uses both.
 */
#include "ReportList.h"

#include "RootTime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

struct SKindCaption {
    const char* kind;
    const char* caption;
};

constexpr SKindCaption kCaptions[] = {
    {"FP", "Flight Plan "},
    {"FL", "Flight Log "},
    {"TK", "Trip Kit "},
    {"WB", "Weight & Balance "},
};

bool HasPdfExtension(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf";
}

// The decimal number in name[start, start + length); what lies beyond the
// name counts as nothing.
int StampPart(const std::string& name, std::size_t start, std::size_t length)
{
    // substr would throw for a start beyond the end of the name.
    if (start >= name.size())
        return 0;
    return std::atoi(name.substr(start, length).c_str());
}

std::string AfterKind(const std::string& name)
{
    return name.size() > 2 ? name.substr(2) : std::string();
}

} // namespace

std::vector<std::string> CReportList::ListNewestFirst(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && HasPdfExtension(name))
            names.push_back(name);
    }
    // Comparing text orders by time, since the stamp runs from year to second at fixed widths.
    // Within one second "_2.pdf" ranks above ".pdf", as '_' sorts after '.'.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return AfterKind(a) > AfterKind(b); });
    return names;
}

std::string CReportList::EntryText(const std::string& fileName)
{
    // For "FL20240501163000.pdf" the cuts give 2024, 05, 01, 16, 30 and 00.
    const CRootTime stamp(StampPart(fileName, 2, 4), StampPart(fileName, 6, 2), StampPart(fileName, 8, 2),
                          StampPart(fileName, 10, 2), StampPart(fileName, 12, 2), StampPart(fileName, 14, 2));
    std::string caption;
    for (const SKindCaption& kind : kCaptions) {
        if (fileName.rfind(kind.kind, 0) == 0)
            caption = kind.caption;
    }
    return caption + stamp.FormatLongDate();
}
