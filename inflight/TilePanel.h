#pragma once
// One of the two tile slots of an in-flight page: its tile type, its window,
// the object a tile hands it to hold (651) and the settings of the blocks it
// shows, kept in the page layout file.

#include "BlockPrefsList.h"
#include "CockpitRect.h"
#include "CoreObject.h"

#include <memory>

class CMarkupNode;
class CTileHost;
class CTilePage;
class CTileWindow;
class CXMLOutFile;
class CXercesXMLParser;

class CTilePanel : public CCoreObject {
public:
    CTilePanel(CTilePage* page, int type);
    ~CTilePanel() override;

    int GetType() const { return m_type; }
    // Stores the type; an existing window rebuilds its content.
    void SetType(int type);
    // Makes the panel's window on host and gives it the tile.
    void CreateWindow(CTileHost* host, int value);
    CTileWindow* GetWindow() const { return m_pWindow.get(); }
    void Move(const SCockpitRect& rect);
    void ShowWindow(bool show);

    bool IsActive() const { return m_active != 0; }
    bool IsZoomed() const { return m_zoomed != 0; }
    CCoreObject* GetHeldObject() const { return m_pHeld.get(); }
    CBlockPrefsList& GetBlockPrefs() { return m_blockPrefs; }

    void OnAppNotify(int code, void* data);

    void ReadBlockPrefs(CXercesXMLParser* parser, CMarkupNode* node);
    void WriteBlockPrefs(CXMLOutFile* writer, CMarkupNode* node) const;

private:
    void ClearZoom();

    CTilePage* m_pPage;
    int m_active = 0;
    int m_zoomed = 0;
    std::unique_ptr<CTileWindow> m_pWindow;
    int m_type;
    std::unique_ptr<CCoreObject> m_pHeld;
    CBlockPrefsList m_blockPrefs;
};
