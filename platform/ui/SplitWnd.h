#pragma once
// A window of one or two panes, side by side or one above the other, with a
// bar between them that the user drags. Every panel of the main window is
// one; panes are either dialog panes (CSplitDialog), window panes
// (CSplitBaseWnd) or windows their owner made ready. The split window owns
// its panes and bars and hands them the trip and the application-wide events.

#include "Types.h"

#include <QPointer>
#include <QWidget>

class CEntireRouteList;
class CPendingList;
class CSplitBar;
class CSplitBaseWnd;
class CSplitDialog;

// How a pane given to the split window is made.
constexpr int PANE_DIALOG = 0;   // a CSplitDialog, created modeless from its template id
constexpr int PANE_READY = 1;    // a window its owner created; only kept
constexpr int PANE_WINDOW = 2;   // a CSplitBaseWnd, created with the id as control id

class CSplitWnd : public QWidget {
public:
    CSplitWnd();
    ~CSplitWnd() override;

    // Makes the window a visible child of parent with that window name
    // ("Panel", "ChartPanel") and control id; SetOrientation comes first.
    void Create(QWidget* parent, const char* windowName, UINT id);
    // 1: panes one above the other.
    void SetOrientation(int topBottom) { m_nTopBottom = topBottom; }
    int GetOrientation() const { return m_nTopBottom; }

    // Installs and creates the pane as its kind asks, shows it and puts it
    // below its siblings; placement waits for the next layout. The split
    // window owns the pane from here on.
    void SetLeftPane(QWidget* pane, UINT id, int kind);
    void SetRightPane(QWidget* pane, UINT id, int kind);
    // The same, with the panes one above the other.
    void SetTopPane(QWidget* pane, UINT id, int kind);
    void SetBottomPane(QWidget* pane, UINT id, int kind);

    // Hands the pair to the dialog and window panes, first pane before second.
    void SetPaneRouteData(CEntireRouteList* route, CPendingList* pending);
    // Passes the event to both dialog panes, then both window panes.
    void NotifyPanes(int code, void* data);

    // Pixels from the left (or top) edge to the middle of the bar; not limited here.
    void SetSplitPosition(int position);
    int GetSplitPosition() const { return m_nSplitPosition; }

    // What the bar reports of a drag (WM_SPLITTER_SHOW, _MOVE, _END; wParam
    // 5000 plus the drag distance). Answers 0.
    int OnSplitterMessage(UINT message, WPARAM wParam);

    QWidget* GetFirstPane() const { return m_first.window; }
    QWidget* GetSecondPane() const { return m_second.window; }
    CSplitBar* GetBar() const { return m_pBar; }
    CSplitBar* GetDragMarker() const { return m_pMarker; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SPane {
        QPointer<QWidget> window;
        CSplitDialog* dialog = nullptr;
        QWidget* ready = nullptr;
        CSplitBaseWnd* windowPane = nullptr;
    };
    void SetPane(SPane& pane, QWidget* window, UINT id, int kind);
    void RecalcLayout();
    void DestroyPanes();

    SPane m_first;
    SPane m_second;
    CSplitBar* m_pBar = nullptr;
    CSplitBar* m_pMarker = nullptr;
    int m_nSplitPosition = 160;
    int m_nTopBottom = 0;
};
