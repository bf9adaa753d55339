#pragma once
// The frame of the direct-to and nearest windows: two tabs over two windows
// that each offer a chosen point, and three buttons that act on the point of
// the current tab (fly direct, approach plates, information).

#include "TileDialog.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class CButtonEx;
class CTabCtrlEx;
class CWaypoint;

class CTabbedPointWnd : public CTileDialog {
public:
    static constexpr int kTabsId = 4001;
    static constexpr int kFirstTabValue = 5101;

    struct SCaptions {
        std::array<const char*, 2> tabs;
        std::array<const char*, 3> buttons;
        std::array<int, 3> buttonIds;
    };

    int GetCurrentTab() const { return m_currentTab; }
    CTabCtrlEx* GetTabs() const { return m_pTabs; }
    CButtonEx* GetButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    // Shows the tab's window and follows its selection.
    void OnTab(int value);
    // Enables the buttons the current selection allows.
    void UpdateButtons();
    // The current tab's chosen point, a copy for the caller; null for none.
    virtual std::unique_ptr<CWaypoint> GetSelection() const = 0;

protected:
    CTabbedPointWnd(QWidget* parent, const char* name, const SCaptions& captions);
    // The windows of the two tabs, made by the derived window.
    void SetPages(QWidget* first, QWidget* second);
    // The point of button 0 (fly direct), 1 (plates) or 2 (information).
    virtual void OnPointCommand(int button, CWaypoint& point);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnButton(int id);

    CTabCtrlEx* m_pTabs;
    std::array<CButtonEx*, 3> m_buttons{};
    std::array<int, 3> m_buttonIds;
    std::array<QWidget*, 2> m_pages{};
    int m_currentTab = 0;
};
