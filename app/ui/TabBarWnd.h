#pragma once
// The main view's strip of page tabs, drawn by the program: each tab shows
// its panel's icon and caption, the selected one on the 3-D face colour in
// a heavier face. All tabs have the same width.

#include <QTabBar>

#include <string>

class CDC;
class CGDImage;
class CTabConfigBaseList;

class CTabBarWnd : public QTabBar {
public:
    explicit CTabBarWnd(QWidget* parent);

    // The tabs the strip shows; the list is not owned.
    void SetTabConfigList(CTabConfigBaseList* list) { m_pTabList = list; }

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    // Draws one tab into its rectangle.
    void DrawItem(CDC& dc, int index) const;
    // The icon store's picture of that name; null when none.
    static const CGDImage* FindIcon(const std::string& name);

    CTabConfigBaseList* m_pTabList = nullptr;
};
