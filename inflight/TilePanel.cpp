/*
 * Owns one tile's window, its block settings and the object it holds, and passes most
 * notifications straight to the window. Edit codes also set or clear the zoom and then call the
 * page's Show, which reads the zoom to decide the layout. Without a window, calls still update the
 * panel's own state.
 */
#include "TilePanel.h"

#include "IApplication.h"
#include "InflightCodes.h"
#include "TilePage.h"
#include "TileWindow.h"

CTilePanel::CTilePanel(CTilePage* page, int type) : m_pPage(page), m_type(type) {}

// The window was given a pointer to m_blockPrefs, which as the last member would be destroyed
// first, so the window has to go before it.
CTilePanel::~CTilePanel()
{
    m_pWindow.reset();
    m_blockPrefs.DeleteAll();
}

void CTilePanel::SetType(int type)
{
    m_type = type;
    // The value given to CreateWindow is not kept; a rebuild passes 0.
    if (m_pWindow)
        m_pWindow->SetTile(type, 0, &m_blockPrefs);
}

void CTilePanel::CreateWindow(CTileHost* host, int value)
{
    m_pWindow.reset(host->CreateTileWindow());
    if (m_pWindow)
        m_pWindow->SetTile(m_type, value, &m_blockPrefs);
}

void CTilePanel::Move(const SCockpitRect& rect)
{
    if (m_pWindow)
        m_pWindow->MoveTo(rect);
}

void CTilePanel::ShowWindow(bool show)
{
    if (m_pWindow)
        m_pWindow->ShowTile(show);
}

void CTilePanel::ClearZoom()
{
    m_active = 0;
    m_zoomed = 0;
}

void CTilePanel::OnAppNotify(int code, void* data)
{
    switch (code) {
    case inflight::kEditPoint:
        // Any earlier edit is ended in the window before the new one starts.
        ClearZoom();
        if (m_pWindow)
            m_pWindow->OnAppNotify(inflight::kLeaveEdit, nullptr);
        m_active = 1;
        m_zoomed = 1;
        if (m_pWindow)
            m_pWindow->OnAppNotify(code, data);
        // Must follow the zoom flags, because Show lays out by them.
        m_pPage->Show(1);
        return;
    case inflight::kLeaveEdit:
    case inflight::kLeaveEditDeferred:
        ClearZoom();
        if (m_pWindow)
            m_pWindow->OnAppNotify(code, nullptr);
        m_pPage->Show(1);
        return;
    case inflight::kHoldObject:
        // Takes ownership and deletes the object held before; null just releases it. The sender
        // must pass a CCoreObject pointer, as the cast from void cannot adjust a derived one.
        m_pHeld.reset(static_cast<CCoreObject*>(data));
        if (IApplication* app = AfxGetApp())
            app->Notify(inflight::kSoftKeysRefresh, nullptr);
        return;
    default:
        if (m_pWindow)
            m_pWindow->OnAppNotify(code, data);
    }
}

void CTilePanel::ReadBlockPrefs(CXercesXMLParser* parser, CMarkupNode* node)
{
    if (parser && node)
        m_blockPrefs.ReadXml(parser, node);
}

void CTilePanel::WriteBlockPrefs(CXMLOutFile* writer, CMarkupNode* node) const
{
    if (writer && node)
        m_blockPrefs.WriteXml(writer, node);
}
