#pragma once
// A row of touch tabs, one button per tab side by side, optionally with a
// "Hide" button that folds the row into a single "Show" button. A tap tells
// the owner the tab's value; the row itself switches nothing.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CButtonEx;

class CTabCtrlEx : public QWidget {
public:
    static constexpr int kShowCommand = 10001;
    static constexpr int kHideCommand = 10002;
    static constexpr int kFirstTabId = 10003;

    explicit CTabCtrlEx(QWidget* parent);
    ~CTabCtrlEx() override;

    // Taps report the tab's value, or the Show and Hide commands.
    void SetCommandHandler(std::function<void(int)> handler) { m_onCommand = std::move(handler); }

    void AddTab(const std::string& caption, int value);
    void EnableShowHide();
    // The first tab carrying value gets the two caption lines.
    void SetTabText(const std::string& line1, const std::string& line2, int value);
    void EnableTab(int value, bool enable);
    // Marks the tab at index current; no tab for an index outside the row.
    void SelectTab(int index);
    void NextTab();
    int GetCurSel() const;
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    int GetTabValue(int index) const;
    CButtonEx* GetTabButton(int index) const;
    bool IsShown() const { return m_shown; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct STab {
        CButtonEx* button;
        std::string line1;
        std::string line2;
        int value;
        bool active;
    };

    CButtonEx* MakeButton(int id, const std::string& caption, bool visible);
    void OnButton(int id);
    void RecalcLayout();

    std::vector<STab> m_tabs;
    int m_current = 0;
    bool m_shown = true;
    bool m_showHide = false;
    CButtonEx* m_pShow = nullptr;
    CButtonEx* m_pHide = nullptr;
    std::function<void(int)> m_onCommand;
};
