#pragma once
// The Web Info tab's left pane: the tree of web sites. A chosen site's
// address goes to the browser pane beside it (pane notification 148); a
// waypoint the user asks about from the map (94) gets its own entry.

#include "SplitBaseWnd.h"

class CWebSiteTree;

class CTabBrowserLeftPane : public CSplitBaseWnd {
public:
    CTabBrowserLeftPane();

    int OnAppNotify(int code, void* data) override;
    CWebSiteTree* GetTree() const { return m_pTree; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SendAddress(const std::string& address);

    CWebSiteTree* m_pTree;
};
