#pragma once
// The status strips' buttons: CButtonLayer buttons and spacers in the
// parent window, laid out in one column or in a grid of 45-pixel rows.

#include <functional>
#include <string>
#include <vector>

class CButtonLayer;
class QWidget;

class CButtonLayerList {
public:
    static constexpr int kRowPx = 45;
    // What one button counts towards the total height.
    static constexpr int kButtonHeightPx = 40;

    // Clicks call onClick with the button's command id.
    CButtonLayerList(QWidget* parent, std::function<void(int)> onClick);
    ~CButtonLayerList();
    CButtonLayerList(const CButtonLayerList&) = delete;
    CButtonLayerList& operator=(const CButtonLayerList&) = delete;

    CButtonLayer* AddButton(const std::string& caption, const std::string& secondLine, int commandId, bool autoFit);
    void AddSpacer(int height);
    void SetColumns(int columns) { m_columns = std::max(1, columns); }
    // The first button of the id; spacers are skipped.
    void SetCheck(bool checked, int commandId);
    void EnableButton(bool enabled, int commandId);

    int GetTotalHeight() const;
    void RecalcLayout();
    void RemoveAll();
    CButtonLayer* Find(int commandId) const;

private:
    QWidget* m_pParent;
    std::function<void(int)> m_onClick;
    int m_columns = 1;
    std::vector<CButtonLayer*> m_items;   // null: a spacer
    std::vector<int> m_spacerHeights;
};
