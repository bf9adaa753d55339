#pragma once
// A large push button for the touch windows, its faces drawn as pictures: a
// raised frame around a dark face with a white caption of one or two lines,
// inverted while pressed, stippled while disabled and green while checked.
// A click (press and release on the button) hands its command id to the
// owner.

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class CButtonLayer : public QWidget {
public:
    static constexpr QRgb kFaceColour = 0x404040;
    static constexpr QRgb kCheckedColour = 0x008000;
    static constexpr int kDefaultFontSize = 13;

    // Auto-fit grows or shrinks the caption at each render to fill the button.
    CButtonLayer(const std::string& caption, const std::string& secondLine, int commandId, bool autoFit,
                 QWidget* parent);

    void SetCaption(const std::string& caption);
    void SetEnabled(bool enabled);
    // The owner repaints.
    void SetChecked(bool checked) { m_checked = checked; }
    void SetClickHandler(std::function<void(int)> handler) { m_onClick = std::move(handler); }

    int GetCommandId() const { return m_commandId; }
    bool IsChecked() const { return m_checked; }
    bool IsEnabled() const { return m_enabled; }
    bool IsPressed() const { return m_pressed; }
    int GetFontSize() const { return m_fontSize; }
    // The face painting now shows.
    const QImage& GetShownFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A press that can no longer end in a click (the button was hidden or
    // disabled under the pointer) is dropped, so the face shows released.
    void DropPress();
    void Render();
    QImage RenderFace(QRgb colour) const;
    void FitFontSize();
    QFont CaptionFont(int size) const;

    std::string m_caption;
    std::string m_secondLine;
    int m_commandId;
    bool m_autoFit;
    int m_fontSize = kDefaultFontSize;
    bool m_checked = false;
    bool m_pressed = false;
    bool m_pointerDown = false;
    bool m_enabled = true;
    QImage m_normal;
    QImage m_pressedFace;
    QImage m_disabled;
    QImage m_checkedFace;
    std::function<void(int)> m_onClick;
};
