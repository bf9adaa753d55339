#pragma once
// The content window of one block of an in-flight tile: a map page, an
// instrument, a list page, a page that hosts one window. The tile hands it the
// application's notifications and lays it out; a block that keeps settings
// in the page layout gets them before it is shown.

#include <QWidget>

class CBlockPrefsOb;

class CTileDialog : public QWidget {
public:
    explicit CTileDialog(QWidget* parent) : QWidget(parent) {}

    virtual void OnAppNotify(int /*code*/, void* /*data*/) {}
    virtual void RecalcLayout() {}
    // The block's settings in the page layout (not owned); null without.
    virtual void SetBlockSettings(CBlockPrefsOb* settings) { m_pBlockSettings = settings; }

    bool IsMenuShown() const { return m_menuShown != 0; }

protected:
    CBlockPrefsOb* GetBlockSettings() const { return m_pBlockSettings; }
    // For a page with a pop-up menu of its own: tells the soft-key bar so
    // (645), and shows or hides (672) or closes (673) the menu, laying out
    // after the change.
    void TrackOwnMenu(int code, void* data);

private:
    CBlockPrefsOb* m_pBlockSettings = nullptr;
    int m_menuShown = 0;
};
