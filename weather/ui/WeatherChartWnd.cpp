#include "WeatherChartWnd.h"

#include "File.h"
#include "FileException.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "ImageGeometry.h"
#include "NexradFile.h"
#include "RegistryProfile.h"
#include "WaitCursor.h"

#include <QPainter>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kExpandEntry = "WeatherExpand";
const QColor kBackground(192, 192, 192);

// Far larger than any chart the host sends.
constexpr std::uint64_t kMaxChartBytes = std::uint64_t(1) << 28;

// A chart or loop frame file: a PNG, or the small blank image of a file of
// another kind. A PNG that does not decode (cut short or damaged on the line)
// is left without pixels, so the window tells it as corrupted instead of
// drawing a dot in its place. A file that cannot be read throws.
void LoadChartFile(CGDImage& image, const std::string& path)
{
    CFile file(path, CFile::modeRead);
    const std::uint64_t length = file.GetLength();
    std::vector<std::uint8_t> bytes(length > kMaxChartBytes ? 0 : static_cast<std::size_t>(length));
    bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    file.Close();
    const bool png = length > kMaxChartBytes || (bytes.size() > 4 && std::memcmp(bytes.data() + 1, "PNG", 3) == 0);
    if (png) {
        if (bytes.empty() || !image.DecodePng(bytes.data(), bytes.size()))
            image.FreeImage();
        return;
    }
    image.LoadFile(path);
}

// NEXRAD region images ("xnx...", "xnl...") come with loop frames, named
// with the frame's number in place of the "n" ("x1x...", "x1l...").
bool HasLoopFrames(const std::string& fileName)
{
    return fileName.size() >= 3 && fileName[0] == 'x' && (fileName[2] == 'x' || fileName.compare(0, 3, "xnl") == 0);
}

}  // namespace

CWeatherChartWnd::CWeatherChartWnd(std::string root, CRegistryProfile* profile, QWidget* parent)
    : QWidget(parent),
      m_strRoot(std::move(root)),
      m_pProfile(profile),
      m_bExpand(profile && profile->GetProfileInt(kSection, kExpandEntry, 0) == 1)
{
    m_timer.setInterval(kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        StepAnimation();
        update();
    });
}

CWeatherChartWnd::~CWeatherChartWnd() = default;

void CWeatherChartWnd::ShowChart(const std::string& name)
{
    const CWaitCursor waitCursor;   // also when loading throws
    m_strChartName = name;
    // Every chart starts on itself: a loop left on one of its frames must
    // not point the next chart at frames it does not have.
    for (auto& frame : m_frames)
        frame.reset();
    m_timer.stop();
    m_nShownIndex = 0;
    m_nHoldCount = kChartTicks;
    const std::size_t split = name.find('\\');
    const std::string folder = split == std::string::npos ? std::string() : name.substr(0, split);
    const std::string fileName = split == std::string::npos ? name : name.substr(split + 1);
    m_pChart = std::make_unique<CGDImage>();
    try {
        LoadChartFile(*m_pChart, CNexradFile::GetFolderPath(m_strRoot, folder) + fileName);
    } catch (const CFileException&) {
        m_pChart.reset();
        update();
        return;
    }
    if (HasLoopFrames(fileName))
        LoadLoopFrames(folder, fileName);
    if (m_bExpand && m_pChart->HasImage())
        StretchToWindow(*m_pChart);
    update();
}

void CWeatherChartWnd::LoadLoopFrames(const std::string& folder, const std::string& fileName)
{
    try {
        for (int k = 1; k <= kLoopFrames; ++k) {
            auto frame = std::make_unique<CGDImage>();
            LoadChartFile(*frame, CNexradFile::GetFolderPath(m_strRoot, folder) + "x" + std::to_string(k) +
                                      fileName.substr(2));
            if (m_bExpand && frame->HasImage())
                StretchToWindow(*frame);
            m_frames[k - 1] = std::move(frame);
        }
    } catch (const CFileException&) {
        // A frame deleted by age or never downloaded: the chart alone stays.
        return;
    }
    m_timer.start();
}

void CWeatherChartWnd::StretchToWindow(CGDImage& image) const
{
    image.ResizeSmooth({width(), height()});
}

void CWeatherChartWnd::SetExpand(bool expand)
{
    if (m_pProfile)
        m_pProfile->WriteProfileInt(kSection, kExpandEntry, expand ? 1 : 0);
    m_bExpand = expand;
    ShowChart(m_strChartName);
}

void CWeatherChartWnd::StepAnimation()
{
    if (m_nShownIndex-- > 0)
        return;
    if (--m_nHoldCount > 0) {
        m_nShownIndex = 0;
        return;
    }
    m_nShownIndex = kLoopFrames;
    m_nHoldCount = kChartTicks;
}

const CGDImage* CWeatherChartWnd::ShownImage() const
{
    if (m_nShownIndex >= 1 && m_nShownIndex <= kLoopFrames)
        return m_frames[m_nShownIndex - 1].get();
    return m_pChart.get();
}

void CWeatherChartWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_pChart) {
        painter.fillRect(rect(), Qt::white);
        painter.drawText(QPoint(5, 5 + painter.fontMetrics().ascent()),
                         "Select image from Weather Charts list to the left");
        return;
    }
    if (!m_pChart->HasImage()) {
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), "Corrupted Image...");
        return;
    }
    painter.fillRect(rect(), kBackground);
    const CGDImage* shown = ShownImage();
    if (shown && shown->HasImage())
        PaintGDImage(painter, QPoint(0, 0), *shown);
}

void CWeatherChartWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bExpand && !m_strChartName.empty())
        ShowChart(m_strChartName);
}
