#pragma once
// The common part of the cockpit's instruments (airspeed, altimeter, HSI,
// vertical speed, turn coordinator): each draws itself from the GPS into a
// picture of its window's size and copies it to the screen in one go, so
// the pilot never sees a half-drawn instrument. None reads an air-data
// sensor: every value is the GPS receiver's.

#include "GDImage.h"
#include "TileDialog.h"

#include <memory>
#include <string>

class CMovingMapCtrl;

class CInstrument : public CTileDialog {
public:
    static constexpr int kBackground = 0x9A9995;
    static constexpr int kFailure = 0xFF0000;

    explicit CInstrument(QWidget* parent);
    ~CInstrument() override;

    // Renders the instrument into the back picture.
    virtual void Draw() = 0;
    // Writes a text centred on (x, y) in white over a black shadow; face 1 is bold.
    void DrawShadowText(int x, int y, const std::string& text, int size, int face);

    const CGDImage* GetBackImage() const { return m_back.get(); }
    int GetFixFlag() const { return m_fixFlag; }

protected:
    // The receiver the instruments read, null without one.
    static CMovingMapCtrl* Gps();
    // Repaints when the fix validity changed.
    void SetFixFlag(bool valid);
    // The tapes follow the new client size (at least 1 x 1).
    virtual void OnResized(int /*width*/, int /*height*/) {}
    // Red lines from corner to corner of the picture.
    static void DrawFailureCross(CGDImage& image);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CGDImage* Back() { return m_back.get(); }
    int TextUnit() const { return m_textUnit; }
    int Margin() const { return m_margin; }

private:
    std::unique_ptr<CGDImage> m_back;
    int m_textUnit = 0;
    int m_margin = 0;
    int m_fixFlag = 0;
};
