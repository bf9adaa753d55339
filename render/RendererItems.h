#pragma once
// What one pass of a map build gives the compositor's lists, gathered
// without the compositor's lock and handed over under it in one step as the
// pass ends. The window's frames of the build shown meanwhile take that
// lock: held for the pass's walk over a wide view (the nation's fixes and
// obstacles, its airspace), it held every such frame up for the walk.

#include <utility>
#include <vector>

class CCoreList;
class CFinalDraw;
class CObject;

class CRendererItems {
public:
    // The lists the items go to.
    enum class EList { kGridLines, kAirways, kAirspaces, kNavIcons };

    // renderer: the compositor, or none (nothing is then handed over).
    // clearFirst: the compositor's clearing of a list the pass fills anew,
    // done in the same step as the hand-over, so that no frame sees that
    // list emptied while the pass walks.
    explicit CRendererItems(CFinalDraw* renderer, void (CFinalDraw::*clearFirst)() = nullptr);
    // Hands over what is still gathered.
    ~CRendererItems();
    CRendererItems(const CRendererItems&) = delete;
    CRendererItems& operator=(const CRendererItems&) = delete;

    // The item, owned from here on, goes to the end of the list, after the
    // items added before it.
    void Add(EList list, CObject* item) { m_items.emplace_back(list, item); }
    // A runway the compositor draws, by its index in the runway table.
    void AddRunway(int index) { m_runways.push_back(index); }
    // The clearing and the items gathered, under the compositor's lock.
    void HandOver();

private:
    CCoreList& ListOf(EList list) const;

    CFinalDraw* m_pRenderer;
    void (CFinalDraw::*m_clearFirst)();
    std::vector<std::pair<EList, CObject*>> m_items;
    std::vector<int> m_runways;
};
