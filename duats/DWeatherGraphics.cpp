/*
 * Turns the charts selected in a region's catalogue into "#MAP" commands and picks the file each
 * picture goes to. There are two ways through it: BuildScript prepares a step for every picture at
 * once, while GetCommandLine hands out one line per call and moves a cursor over the same charts
 * and frames. Both rely on BeginTransfer, which resets the cursor and names a new folder;
 * BuildScript calls it itself. SetGraphicType replaces the catalogue and so has to come before
 * charts are selected or read from a file.
 */
#include "DWeatherGraphics.h"

#include "DuatsLog.h"
#include "FileException.h"
#include "FileNumbers.h"
#include "Path.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"
#include "RootTime.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr char kGraphicTypeElement[] = "GraphicType";

} // namespace

CDWeatherGraphics::CDWeatherGraphics(std::string applicationFolder, std::string dataFolder)
    : m_strApplicationFolder(std::move(applicationFolder)), m_strDataFolder(std::move(dataFolder))
{
}

// Defined here because the header only declares CWeatherFileList, and the unique_ptr needs the
// full type to delete it.
CDWeatherGraphics::~CDWeatherGraphics() = default;

void CDWeatherGraphics::SetGraphicType(int graphicType)
{
    m_nGraphicType = graphicType;
    // Deletes the previous list, so pointers obtained from GetCharts before this call are no
    // longer valid. The new list is in place before loading starts, so m_pCharts is not null even
    // if the catalogue cannot be read.
    m_pCharts = std::make_unique<CWeatherFileList>();
    try {
        m_pCharts->LoadCatalog(graphicType, m_strApplicationFolder);
    } catch (const CFileException&) {
        LogDuats("the chart catalogue of region " + std::to_string(graphicType) + " cannot be read; it offers no charts");
    }
}

std::string CDWeatherGraphics::GetName() const
{
    switch (m_nGraphicType) {
    case 12:
        return "Contiguous 48 WX";
    case 13:
        return "Contiguous 48 Sat/NEXRAD";
    case 14:
        return "Alaskan";
    case 15:
        return "Hawaiian";
    case 16:
        return "Canadian";
    case 22:
        return "Additional 48 WX";
    default:
        return "";
    }
}

// A code shorter than three characters simply does not match, which lets FrameCode read code[2]
// after this test.
bool CDWeatherGraphics::IsLoopChart(const std::string& code)
{
    return code.compare(0, 3, "xnx") == 0 || code.compare(0, 3, "xnl") == 0;
}

std::string CDWeatherGraphics::FrameCode(const std::string& code, int frame)
{
    if (frame <= 0 || !IsLoopChart(code))
        return code;
    char name[16];
    // Replaces the "n" of the prefix by the frame number and keeps the third letter: frame 3 of
    // "xnx01" is "x3x01". Even the largest int fits in the 16 characters.
    std::snprintf(name, sizeof(name), "x%d%c", frame, code[2]);
    return name + code.substr(3);
}

// Moves to the next selected chart at its first frame. When none is left, the index stays where it
// was and only m_bMoreCharts changes.
void CDWeatherGraphics::AdvanceToNextChart()
{
    m_nLoopFrame = 0;
    for (int i = m_nChartIndex + 1; m_pCharts && i < m_pCharts->GetSize(); ++i) {
        if (m_pCharts->GetChart(i)->IsSelected()) {
            m_nChartIndex = i;
            return;
        }
    }
    m_bMoreCharts = false;
}

void CDWeatherGraphics::BeginTransfer()
{
    // The search starts one past the index, so -1 lets it consider chart 0. With nothing selected
    // the index stays -1 and IsTransferDone is true at once, so ask it before GetCommandLine.
    m_nChartIndex = -1;
    m_bMoreCharts = true;
    AdvanceToNextChart();
    CRootTime now;
    now.SetToNow();
    char stamp[32];
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d\\", now.GetYear(), now.GetMonth(), now.GetDay(),
                  now.GetHour(), now.GetMinute(), now.GetSecond());
    // The data folder must already end in a separator, as none is added here.
    m_strChartFolder = m_strDataFolder + "WeatherCharts\\" + stamp;
    std::error_code error;
    // Creates only the last level, so WeatherCharts has to exist; the error_code form does not
    // throw on failure.
    std::filesystem::create_directory(NativePath(m_strChartFolder), error);
}

std::string& CDWeatherGraphics::GetCommandLine()
{
    const std::string code = m_pCharts->GetChart(m_nChartIndex)->GetCode();
    if (m_bLoop && IsLoopChart(code)) {
        m_strCurrentCode = FrameCode(code, m_nLoopFrame);
        // Frames 0 to 7 of a loop chart go out on eight calls; the eighth brings the count to
        // kFrames and moves to the next chart, which sets the count back to 0.
        if (++m_nLoopFrame == kFrames)
            AdvanceToNextChart();
    } else {
        m_strCurrentCode = code;
        AdvanceToNextChart();
    }
    m_strCommandText = "#MAP\\" + m_strCurrentCode + "\\";
    return m_strCommandText;
}

std::string CDWeatherGraphics::GetCurrentChartName() const
{
    return m_pCharts->GetChart(m_nChartIndex)->GetTitle();
}

// Uses the code stored by the latest GetCommandLine, so it still fits the line just sent although
// the cursor has moved on.
std::string CDWeatherGraphics::GetCurrentChartPath() const
{
    return m_strChartFolder + m_strCurrentCode;
}

CProcessList* CDWeatherGraphics::BuildScript()
{
    // Must come first, as the picture paths below use the folder it names.
    BeginTransfer();
    auto* script = new CProcessList;
    for (int i = 0; m_pCharts && i < m_pCharts->GetSize(); ++i) {
        const CWeatherFile* chart = m_pCharts->GetChart(i);
        if (!chart->IsSelected())
            continue;
        // With the loop on, two plain charts and one loop chart give 1 + 1 + 8 = 10 steps; with it
        // off they give 3.
        const int frames = m_bLoop && IsLoopChart(chart->GetCode()) ? kFrames : 1;
        for (int frame = 0; frame < frames; ++frame) {
            m_strCurrentCode = FrameCode(chart->GetCode(), frame);
            auto* step = new CProcessDUATCommand("quit)", "#MAP\\" + m_strCurrentCode + "\\", chart->GetTitle());
            step->SetPictureFollows(true);
            step->SetPictureFile(m_strChartFolder + m_strCurrentCode);
            script->Add(step);
        }
    }
    return script;
}

bool CDWeatherGraphics::ReadBinary(CFile& file)
{
    std::int32_t version = 0;
    std::int32_t graphicType = 0;
    std::int32_t loop = 0;
    if (!ReadFileInt32(file, version) || !ReadFileInt32(file, graphicType))
        return false;
    // Creates the list that the next line reads into. If a later read fails, the region has
    // already changed but m_bLoop keeps its value.
    SetGraphicType(graphicType);
    if (!m_pCharts->ReadBinary(file) || !ReadFileInt32(file, loop))
        return false;
    m_bLoop = loop == 1;
    return true;
}

void CDWeatherGraphics::WriteBinary(CFile& file) const
{
    WriteFileInt32(file, 1);
    WriteFileInt32(file, m_nGraphicType);
    if (m_pCharts)
        m_pCharts->WriteBinary(file);
    else
        CWeatherFileList().WriteBinary(file);
    WriteFileInt32(file, m_bLoop ? 1 : 0);
}

// A null node leaves the request unchanged; otherwise the region comes first, as loading its
// catalogue creates the list that then reads its own part.
void CDWeatherGraphics::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    SetGraphicType(parser.GetChildInt(kGraphicTypeElement, node, 0));
    m_pCharts->ReadXml(parser, node);
}

void CDWeatherGraphics::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    writer.AddChildInt(node, kGraphicTypeElement, m_nGraphicType);
    if (m_pCharts)
        m_pCharts->WriteXml(writer, node);
}
