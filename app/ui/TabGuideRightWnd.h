#pragma once
// The right pane of the Apt Info tab: the Vidavu Verev directory's pages or
// the A/FD page viewer, whichever the left pane chose last. With only one
// directory installed only that one shows; with neither, the placeholder
// with its Upgrade button (once the directory data has been read).

#include "SplitBaseWnd.h"

class CBaseZuriraZaruvWnd;
class CInfoAFDWnd;
class CNoChartsWnd;

class CTabGuideRightWnd : public CSplitBaseWnd {
public:
    static constexpr int kViewerId = 5002;

    CTabGuideRightWnd();
    ~CTabGuideRightWnd() override;

    int OnAppNotify(int code, void* data) override;

    bool IsAfdMode() const { return m_afdMode; }
    CBaseZuriraZaruvWnd* GetDirectoryPages() const { return m_pPages; }
    CInfoAFDWnd* GetViewer() const { return m_pViewer; }
    CNoChartsWnd* GetPlaceholder() const { return m_pPlaceholder; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowAfdEntry(int value);
    void UpdateVisibility();

    CBaseZuriraZaruvWnd* m_pPages;
    CInfoAFDWnd* m_pViewer;
    CNoChartsWnd* m_pPlaceholder;
    bool m_afdMode = true;
};
