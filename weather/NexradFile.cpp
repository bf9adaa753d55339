#include "NexradFile.h"

#include "File.h"
#include "GDImage.h"
#include "Token.h"

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kRegionCodeLength = 8;

// The frame of a downloaded mosaic: one column at each side, the title strip
// above and the legend strip below.
constexpr int kFrameColumns = 1;
constexpr int kTitleRows = 23;
constexpr int kLegendRows = 20;
constexpr int kSmallestFramedSide = 11;

constexpr int kTransparent = 0xFAFAFF;
constexpr int kBackgroundGrey = 0x808080;

constexpr SNexradRegion kRegions[] = {
    {"xnxreg00", -82.66667, 47.7589, -65.7666, 40.24125, 0},
    {"xnxreg01", -95.8, 47.2478, -79.3, 39.73014, 0},
    {"xnxreg02", -105.2666, 49.2589, -88.76667, 41.74125, 0},
    {"xnxreg03", -115.75, 49.2589, -99.25, 41.74125, 0},
    {"xnxreg04", -127.25, 49.314476, -110.75, 41.7968, 0},
    {"xnxreg05", -85.25, 41.7478, -68.75, 34.2301, 0},
    {"xnxreg06", -93.75, 43.7478, -77.25, 36.2301, 0},
    {"xnxreg07", -103.26667, 43.7478, -86.76667, 36.2301, 0},
    {"xnxreg08", -113.76667, 45.23669, -97.26667, 37.71903, 0},
    {"xnxreg09", -125.26667, 45.25892, -108.76667, 37.74125, 0},
    {"xnxreg10", -88.76667, 37.75892, -72.26667, 30.24125, 0},
    {"xnxreg11", -95.76667, 40.24708, -79.26667, 32.73014, 0},
    {"xnxreg12", -105.25, 38.24708, -88.25, 30.73014, 0},
    {"xnxreg13", -114.76667, 41.24708, -98.26667, 33.73014, 0},
    {"xnxreg14", -125.26667, 41.73669, -108.76667, 34.21903, 0},
    {"xnxreg15", -93.76667, 31.73669, -77.26667, 24.21903, 0},
    {"xnxreg16", -96.26667, 34.73669, -79.76667, 27.21903, 0},
    {"xnxreg17", -105.26667, 32.2478, -88.76667, 24.73014, 0},
    {"xnxreg18", -114.76667, 37.2478, -98.26667, 29.73014, 0},
    {"xnxreg19", -125.25, 38.2478, -108.75, 30.73014, 0},
    {"xnlreg00", -82.66667, 47.7589, -65.7666, 40.24125, 1},
    {"xnlreg01", -95.8, 47.2478, -79.3, 39.73014, 1},
    {"xnlreg02", -105.2666, 49.2589, -88.76667, 41.74125, 1},
    {"xnlreg03", -115.75, 49.2589, -99.25, 41.74125, 1},
    {"xnlreg04", -127.25, 49.314476, -110.75, 41.7968, 1},
    {"xnlreg05", -85.25, 41.7478, -68.75, 34.2301, 1},
    {"xnlreg06", -93.75, 43.7478, -77.25, 36.2301, 1},
    {"xnlreg07", -103.26667, 43.7478, -86.76667, 36.2301, 1},
    {"xnlreg08", -113.76667, 45.23669, -97.26667, 37.71903, 1},
    {"xnlreg09", -125.26667, 45.25892, -108.76667, 37.74125, 1},
    {"xnlreg10", -88.76667, 37.75892, -72.26667, 30.24125, 1},
    {"xnlreg11", -95.76667, 40.24708, -79.26667, 32.73014, 1},
    {"xnlreg12", -105.25, 38.24708, -88.25, 30.73014, 1},
    {"xnlreg13", -114.76667, 41.24708, -98.26667, 33.73014, 1},
    {"xnlreg14", -125.26667, 41.73669, -108.76667, 34.21903, 1},
    {"xnlreg15", -93.76667, 31.73669, -77.26667, 24.21903, 1},
    {"xnlreg16", -96.26667, 34.73669, -79.76667, 27.21903, 1},
    {"xnlreg17", -105.26667, 32.2478, -88.76667, 24.73014, 1},
    {"xnlreg18", -114.76667, 37.2478, -98.26667, 29.73014, 1},
    {"xnlreg19", -125.25, 38.2478, -108.75, 30.73014, 1},
    {"", 0, 0, 0, 0, 0},
};

std::string WithSeparator(const std::string& folder)
{
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/')
        return folder;
    return folder + "\\";
}

void LogNexrad(const std::string& text)
{
    try {
        WriteDebugLog(text);
    } catch (const std::exception&) {
        // No log file to write to; the caller goes on without the image.
    }
}

} // namespace

const SNexradRegion* GetNexradRegions()
{
    return kRegions;
}

CNexradFile::CNexradFile(const std::string& root, const std::string& subFolder, const std::string& fileName)
    : m_strRoot(root), m_strSubFolder(subFolder), m_strFileName(fileName)
{
    const std::string code = fileName.substr(0, kRegionCodeLength);
    for (const SNexradRegion* region = kRegions; region->code[0] != '\0'; ++region) {
        if (code == region->code) {
            m_rect.Set(region->west, region->east, region->north, region->south);
            m_nKind = region->kind;
            return;
        }
    }
}

std::string CNexradFile::GetFolderPath(const std::string& root, const std::string& subFolder)
{
    return WithSeparator(root) + "WeatherCharts\\" + WithSeparator(subFolder);
}

std::string CNexradFile::GetPath() const
{
    return GetFolderPath(m_strRoot, m_strSubFolder) + m_strFileName;
}

CGDImage* CNexradFile::LoadImage() const
{
    auto image = std::make_unique<CGDImage>();
    try {
        image->LoadFile(GetPath());
    } catch (const CFileException&) {
        // Weather charts are deleted by age; a download may lose an image
        // between the folder scan and the drawing.
        LogNexrad("NEXRAD image " + GetPath() + " cannot be read");
        return nullptr;
    }
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    if (!image->HasImage() || width < kSmallestFramedSide || height < kSmallestFramedSide)
        return image.release();

    image->Crop(SImageRect{kFrameColumns, kTitleRows, width - kFrameColumns, height - kLegendRows});
    image->SetTransparentColor(kTransparent);
    if (m_nKind == 0) {
        // The radar mosaic's map background, borders and water all go.
        for (const int color : {0x191919, 0xE6E6E6, 0x0032FF})
            image->ReplaceColor(color, kBackgroundGrey);
        image->ReplaceColor(kBackgroundGrey, kTransparent);
    } else {
        image->ReplaceColor(0x000000, kTransparent);
    }
    return image.release();
}
