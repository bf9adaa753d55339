#pragma once
// A picture button that repeats its command every 100 ms while it is held
// down, and sends it once more when it is let go over the button: the pan
// and tilt buttons of the touch windows. Dragged off the button it shows
// released and stops repeating until the pointer comes back.

#include "KeyHoldWatch.h"
#include "Types.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class CGDImage;
class CWindowTimers;

class CButtonRepeatEx : public QWidget {
public:
    using CommandHandler = std::function<void(int id)>;

    static constexpr UINT kRepeatTimerId = 1101;
    static constexpr UINT kRepeatMs = 100;

    CButtonRepeatEx(QWidget* parent, int id);
    ~CButtonRepeatEx() override;

    // The owner hears the button's command here.
    void SetCommandHandler(CommandHandler handler) { m_onCommand = std::move(handler); }
    // A picture of the program's icon store; the button shows it stretched
    // over its whole area.
    void SetImage(const std::string& name);
    const std::string& GetImageName() const { return m_strImage; }
    bool IsPressed() const { return m_bPressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The picture at the button's size, inverted while pressed.
    void Render();
    void SendCommand() const;
    // Ends a hold without a command.
    void LetGo();

    std::string m_strImage = "ifbutton.png";
    int m_nId;
    std::unique_ptr<CGDImage> m_pPicture;
    bool m_bPressed = false;
    bool m_bHeld = false;
    CommandHandler m_onCommand;
    std::unique_ptr<CWindowTimers> m_pTimers;
    CKeyHoldWatch m_hold{this, [this] { LetGo(); }};
};
