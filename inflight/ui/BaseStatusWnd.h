#pragma once
// A grey window of large touch buttons stacked in columns of 45-pixel rows,
// as many columns as its height needs: the base of the cockpit's menus.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CButtonEx;

class CBaseStatusWnd : public QWidget {
public:
    static constexpr int kRowHeight = 45;
    static constexpr int kColumnWidth = 140;

    explicit CBaseStatusWnd(QWidget* parent);
    ~CBaseStatusWnd() override;

    // Taps of the buttons go here with their ids.
    void SetCommandHandler(std::function<void(int)> handler);

    // A checkable button shows its check as a green face.
    void AddButton(int id, const std::string& line1, const std::string& line2 = "", bool checkable = false);
    void AddSpacer(int height);
    void RemoveAll();
    // The buttons' stacked height in one column.
    int GetTotalHeight() const;
    int ColumnsForHeight(int height) const;
    // Lays the buttons out in the columns the area's height needs.
    void RecalcButtons(int areaHeight);
    CButtonEx* GetButtons() const { return m_pButtons; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct SEntry {
        int id;       // 0 for a spacer
        int height;
        std::string line1;
        std::string line2;
    };

    // The caption as large as the button's row and a column this wide allow.
    void SetCaption(const SEntry& entry, int widthPx);

    CButtonEx* m_pButtons;
    std::vector<SEntry> m_entries;
};
