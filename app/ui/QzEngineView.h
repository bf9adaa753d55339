#pragma once
// The main view: it fills the main frame with the strip of page tabs and the
// panel of the selected tab, and it is the first window to receive every
// application-wide event, which it acts on where the event is its own and
// then passes to the panels of the tabs.

#include "QzView.h"
#include "TabConfigRemList.h"

class CEntireRouteList;
class CPendingList;
class CQzEngineDoc;

class CQzEngineView : public CQzView {
public:
    // The strip's control id.
    static constexpr int kTabStripId = 4001;
    // Height of the strip; the panels start 2 pixels higher, under its edge.
    static constexpr int kTabStripHeight = 27;
    static constexpr int kPanelTop = 25;

    explicit CQzEngineView(QWidget* parent = nullptr);
    ~CQzEngineView() override;

    // The document the view shows and hands the File commands to; set
    // before the first update, null for none.
    void SetDocument(CQzEngineDoc* document) { m_pDocument = document; }
    CQzEngineDoc* GetDocument() const { return m_pDocument; }

    // Once the document is open: registers the view for the application's
    // events, builds the default tabs over the document's trip (the shell
    // globals' trip without a document) and pending list, shows the first
    // tab's panel and announces the view (event 44).
    void OnInitialUpdate();
    // The document's update: a newly loaded trip (hint 21) goes to the panels
    // (98), is recomputed and announced (21); only once the tab strip exists.
    void OnUpdate(int hint);
    // Recomputes the trip with the current winds aloft, shows its distance
    // (30), has the maps redraw it (124) and writes the last-route copy.
    void OnRouteChanged();

    // Shows the panel of the tab the strip has selected.
    void ShowSelectedPanel();
    // Places the strip (when shown) and the panels in the client area.
    void RecalcLayout();
    // Selects the tab of that panel kind, when the tabs have one.
    void SelectPanel(int id);

    int OnAppNotify(int code, void* data) override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    CTabConfigRemList& GetRememberedTab() { return m_remTab; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The view's own share of an event; the caller passes it on afterwards.
    void HandleOwnNotify(int code);

    CQzEngineDoc* m_pDocument = nullptr;
    CEntireRouteList* m_pRoute = nullptr;
    CPendingList* m_pPendingList = nullptr;
    CTabConfigRemList m_remTab;
};
