#pragma once
// The SID and STAR picker of the cockpit: "No SID Selected" and the
// departure airport's SIDs (or the destination's STARs), the first leg's
// current choice checked; a tap applies the choice to the first leg.

#include "TileDialog.h"

#include <QWidget>

#include <string>
#include <vector>

class CInflightListCtrl;

class CInflightSidStar : public CTileDialog {
public:
    static constexpr int kListId = 2005;

    explicit CInflightSidStar(QWidget* parent);

    // 699 lists the SIDs, 700 the STARs.
    void OnAppNotify(int code, void* data) override;
    void Fill(bool sids);
    bool ListsSids() const { return m_sids; }
    CInflightListCtrl* GetList() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The procedure names of the first leg's airport in the current mode.
    std::vector<std::string> ProcedureNames() const;
    void OnRowTapped(int row);

    CInflightListCtrl* m_pList;
    bool m_sids = false;
};
