#pragma once
// The program's own toolbar: a row of picture buttons over a stretched
// background picture. A click (press and release over the same button) hands
// the button's command id to the owner; a pressed state shows a button sunk,
// as the panes do for the active mouse mode. A button whose command is not
// available is drawn greyed and ignores clicks. Resting the pointer on a
// button shows its tooltip.

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CGDImage;

class CToolBarWnd : public QWidget {
public:
    // Height of the button area; the owner may make the window taller.
    static constexpr int kButtonAreaPx = 28;
    static constexpr int kSpacingPx = 3;

    // The background may be null (then nothing is drawn); it is copied.
    CToolBarWnd(const CGDImage* background, QWidget* parent);

    // Does nothing without a picture: a button is its picture.
    void AddButton(const CGDImage* image, int commandId, const std::string& tooltip);
    void SetButtonState(int commandId, int state);
    void SetButtonEnabled(int commandId, bool enabled);
    // Called with the command id of each click.
    void SetClickHandler(std::function<void(int)> handler) { m_onClick = std::move(handler); }

    int GetTotalWidth() const;
    // Index of the button under a client point, -1 for none. A button's hit
    // area reaches one pixel into the next one; the earlier button wins.
    int HitTest(int x, int y) const;
    int GetButtonState(int commandId) const;
    bool IsButtonEnabled(int commandId) const;
    // Centre of the button's picture in client coordinates.
    QPoint GetButtonCentre(int commandId) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct SItem {
        QImage image;
        QImage greyed;
        int x = 0;
        int commandId = 0;
        int state = 0;
        bool enabled = true;
        std::string tooltip;
    };

    SItem* FindItem(int commandId);
    const SItem* FindItem(int commandId) const;
    bool IsOver(int index, QPoint point) const;

    std::vector<SItem> m_items;
    int m_nextX = 0;
    int m_pressed = -1;
    int m_stateBeforePress = 0;
    QImage m_background;
    std::function<void(int)> m_onClick;
};
