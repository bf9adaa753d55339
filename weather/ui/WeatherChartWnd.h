#pragma once
// One downloaded weather chart, drawn at the top-left on grey or stretched to
// the window (the expanded view, kept in the profile). A NEXRAD region image
// ("xnx..." or "xnl...", its frames "x1x..." or "x1l..." on) plays as a loop: the chart for four ticks, then its
// frames 7 down to 1, one per tick. Frame k is the picture k steps before the
// chart, so the loop runs from the oldest picture to the newest and holds it.

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class CGDImage;
class CRegistryProfile;

class CWeatherChartWnd : public QWidget {
public:
    static constexpr int kLoopFrames = 7;
    static constexpr int kTickMs = 800;
    static constexpr int kChartTicks = 4;

    // root: the data root, whose "WeatherCharts\" holds the downloads;
    // profile: where the expanded view is kept (may be null: not expanded).
    CWeatherChartWnd(std::string root, CRegistryProfile* profile, QWidget* parent = nullptr);
    ~CWeatherChartWnd() override;

    // name: "20120910083000\xnxreg05.png", relative to "WeatherCharts\".
    void ShowChart(const std::string& name);
    void SetExpand(bool expand);
    bool GetExpand() const { return m_bExpand; }

    // 0 while the chart shows, 1-7 while that loop frame shows.
    int GetShownIndex() const { return m_nShownIndex; }
    bool IsAnimating() const { return m_timer.isActive(); }
    // One tick of the loop.
    void StepAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadLoopFrames(const std::string& folder, const std::string& fileName);
    void StretchToWindow(CGDImage& image) const;
    const CGDImage* ShownImage() const;

    std::string m_strRoot;
    CRegistryProfile* m_pProfile;
    bool m_bExpand;
    std::string m_strChartName;
    std::unique_ptr<CGDImage> m_pChart;
    std::array<std::unique_ptr<CGDImage>, kLoopFrames> m_frames;
    int m_nShownIndex = 0;
    int m_nHoldCount = 0;
    QTimer m_timer;
};
