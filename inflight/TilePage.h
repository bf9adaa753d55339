#pragma once
// One in-flight page: a top and a bottom tile, of which it shows both (split
// across the longer side of the page area) or one, maximised or not. It lays
// its tiles out, tells them which is active, routes the notifications meant
// for the active tile and reads and writes itself in the page layout file.

#include "CockpitRect.h"
#include "CoreList.h"

#include <memory>

class CInflightButtonStatus;
class CMarkupNode;
class CTileHost;
class CTilePanel;
class CXMLOutFile;
class CXercesXMLParser;

class CTilePage : public CCoreList {
public:
    enum Status { kSplitTopActive = 0, kSplitBottomActive = 1, kSingleTop = 2, kSingleBottom = 3 };

    // The reading constructor: no status and no tiles until ReadXml.
    CTilePage();
    CTilePage(int topType, int bottomType, int status, int system);
    ~CTilePage() override;

    // 1 when the page element gave a page; 0 when it is rejected.
    int ReadXml(CXercesXMLParser* parser, CMarkupNode* page);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* parent) const;

    // The windows of both tiles, made on host and then laid out (no notification).
    void CreateWindows(CTileHost* host);
    bool HasWindows() const { return m_windowsCreated != 0; }
    void SetWindowsCreated() { m_windowsCreated = 1; }
    void ShowWindows(bool show);
    void DestroyPanels();

    // Places the tiles in the page area; a top of -1 keeps the stored top.
    void Layout(int width, int height, int top);
    // Lays out, shows the tiles the status asks for and tells each whether it
    // is active; with notify, announces the maximised flag and the soft keys.
    void Show(int notify);

    CTilePanel* GetTopPanel() const { return m_pTop.get(); }
    CTilePanel* GetBottomPanel() const { return m_pBottom.get(); }
    CTilePanel* GetActivePanel() const;
    void NotifyActivePanel(int code, void* data);
    int GetTopType() const;
    int GetBottomType() const;
    int GetStatus() const { return m_status; }
    bool IsSplit() const { return m_status == kSplitTopActive || m_status == kSplitBottomActive; }
    int GetSystem() const { return m_system; }
    bool IsMaximised() const { return m_maximised != 0; }
    void SetTileValue(int value) { m_tileValue = value; }

    // The page's tiles after the configuration dialog: -1 for no tile. No
    // bottom makes a one-tile page of the top, no top one of the bottom.
    void ApplyConfiguration(int topType, int bottomType);

    void OnAppNotify(int code, void* data);

private:
    bool ShowsActiveAlone() const;
    void ProbeActiveWindow(const void* pressed);
    void FillButtonState(CInflightButtonStatus* state);
    void Configure();

    int m_tileValue = 0;
    int m_windowsCreated = 0;
    int m_status;
    int m_width = 0;
    int m_height = 0;
    int m_top = 0;
    int m_maximised = 0;
    int m_system;
    std::unique_ptr<CTilePanel> m_pTop;
    std::unique_ptr<CTilePanel> m_pBottom;
    CTileHost* m_pHost = nullptr;
};
