#pragma once
// A list of waypoints, one 16-pixel row each: the icon of the point's kind,
// then its name and identifier; the selected row bold on the highlight
// colour. The list it shows belongs to the caller.

#include <QListWidget>

class CCoreList;
class CWaypoint;

class CWaypointListBox : public QListWidget {
public:
    static constexpr int kRowHeight = 16;

    explicit CWaypointListBox(QWidget* parent);

    // Not owned; kept alive by the caller while it is shown.
    void SetWaypointList(const CCoreList* list) { m_pList = list; }
    // One row per waypoint of the list, none selected.
    void FillRows();
    // The waypoint of the row; null outside the list.
    CWaypoint* GetWaypoint(int row) const;
    CWaypoint* GetSelectedWaypoint() const;

    static QString RowText(const CWaypoint& point);
    // The width a row needs to show the point whole, also when selected.
    static int RowWidth(const CWaypoint& point);
    // The width the widest row filled needs.
    int WidestRowWidth() const;

private:
    const CCoreList* m_pList = nullptr;
};
