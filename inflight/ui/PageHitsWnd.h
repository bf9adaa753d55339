#pragma once
// The in-flight page of the 3-D terrain view: the view with its viewpoint
// buttons filling the page, and the view's settings menu over its right
// edge while the pilot has it open.

#include "TileDialog.h"

class CButtonEx;
class CHitsPrefs;
class CInflightHITSStatusWnd;
class CMasterHitsWnd;
struct SInflightListNotify;

class CPageHitsWnd : public CTileDialog {
public:
    static constexpr int kMenuWidth = 250;
    static constexpr int kCloseHeight = 40;
    enum { kCloseMenu = 5501 };

    explicit CPageHitsWnd(QWidget* parent);

    // The block's 3-D view settings; given before the page is shown.
    void SetBlockSettings(CBlockPrefsOb* settings) override;

    void OnAppNotify(int code, void* data) override;
    void RecalcLayout() override;
    void OnCommand(int id);
    // A row of the settings menu was tapped: its setting goes to the
    // page's own windows.
    void OnMenuRow(int row);

    CMasterHitsWnd* GetFrame() const { return m_pFrame; }
    CInflightHITSStatusWnd* GetMenu() const { return m_pMenu; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeFrame();
    void OnMenuTap(const SInflightListNotify& tap);

    CHitsPrefs* m_pSettings = nullptr;
    CMasterHitsWnd* m_pFrame = nullptr;
    CInflightHITSStatusWnd* m_pMenu = nullptr;
    CButtonEx* m_pClose;
};
