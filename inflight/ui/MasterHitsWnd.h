#pragma once
// The 3-D view with its viewpoint buttons: while manual viewing is on, a
// row of eight repeat buttons under the view pans, lifts, moves and tilts
// the viewpoint of every 3-D view shown.

#include <QWidget>

#include <array>

class CButtonRepeatEx;
class CHitsPrefs;
class CHitsWnd;

class CMasterHitsWnd : public QWidget {
public:
    static constexpr int kFirstButton = 2001;
    static constexpr int kButtonCount = 8;
    static constexpr int kButtonSide = 50;

    // The settings are the page layout's, not owned.
    CMasterHitsWnd(CHitsPrefs* settings, QWidget* parent);

    void OnAppNotify(int code, void* data);
    void OnCommand(int id);
    void Layout();

    CHitsWnd* GetView() const { return m_pView; }
    CButtonRepeatEx* GetButton(int index) const { return m_buttons[index]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsManual() const;

    CHitsPrefs* m_pSettings;
    CHitsWnd* m_pView;
    std::array<CButtonRepeatEx*, kButtonCount> m_buttons{};
};
