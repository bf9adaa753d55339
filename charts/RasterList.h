#pragma once
// The installed scanned charts, found once at start-up in the chart folders
// two levels below the chart root ("Sectionals\Pacific\Seattle.SEI2"), and
// the lookups the chart windows and map builders make: which kinds are
// installed, which chart of a kind shows a position, which touch a box.
// Read-only once loaded; every lookup scans in the order found, which
// decides ties.

#include "ChartRect.h"
#include "RasterObject.h"

#include <memory>
#include <string>
#include <vector>

class CRasterList {
public:
    // Chart kinds, each recognised by a word in the chart's folder.
    enum EKind { kSectional = 0, kWAC = 1, kLowEnroute = 2, kHighEnroute = 3, kTerminalArea = 4 };
    // The folder word of a kind; empty for any other number.
    static std::string KindWord(int kind);
    // The name the raster pane shows for a kind ("Sectional"...); empty for
    // any other number.
    static std::string KindName(int kind);

    // Fills the list from the tree below root (which ends with a separator).
    void LoadCharts(const std::string& root);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const CRasterObject& GetAt(int index) const { return *m_entries[static_cast<std::size_t>(index)]; }

    bool HasChartsOfKind(const std::string& word) const;
    bool HasSectionals() const { return HasChartsOfKind(KindWord(kSectional)); }
    bool HasWACs() const { return HasChartsOfKind(KindWord(kWAC)); }
    bool HasLowEnroutes() const { return HasChartsOfKind(KindWord(kLowEnroute)); }
    bool HasHighEnroutes() const { return HasChartsOfKind(KindWord(kHighEnroute)); }
    bool HasTACs() const { return HasChartsOfKind(KindWord(kTerminalArea)); }

    // The chart of the kind whose scan and outline box hold the position;
    // failing that, the one whose scan holds it nearest to its grid; null.
    CRasterChart* FindChartAt(int kind, const CChartPoint& position) const;
    // The first stage of FindChartAt: scan and outline box both hold it.
    CRasterChart* FindChartContaining(int kind, const CChartPoint& position) const;
    // The charts of the kind whose grid comes within half a degree of the box.
    std::vector<CRasterChart*> GetChartsInRect(int kind, const CChartRect& box) const;

private:
    std::vector<CRasterChart*> ChartsOfKind(int kind) const;

    std::vector<std::unique_ptr<CRasterObject>> m_entries;
};
