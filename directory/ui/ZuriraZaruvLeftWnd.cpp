/*
 * Shows the loaded directory as a two-level tree, regions at the root and their airports beneath,
 * and turns the user's actions into messages. Loaded data refills the tree, a chosen airport is
 * scrolled into view, a selection goes to the parent split window, and search text goes to the
 * application. Airport items hold bare pointers into the data set, so they serve only as long as
 * those airports live.
 */
#include "ZuriraZaruvLeftWnd.h"

#include "IApplication.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "SplitWnd.h"
#include "ZuriraZaruvStateList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kAirportRole = Qt::UserRole;

} // namespace

CZuriraZaruvLeftWnd::CZuriraZaruvLeftWnd()
    : m_pTree(new QTreeWidget(this)), m_pSearch(new QLineEdit(this)), m_pFind(new QPushButton(QStringLiteral("Find"), this))
{
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pFind->setDefault(true);
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, [this] { OnTreeSelChanged(); });
    connect(m_pFind, &QPushButton::clicked, this, [this] { OnFind(); });
    connect(m_pSearch, &QLineEdit::returnPressed, this, [this] { OnFind(); });
    RecalcLayout();
    // Covers data loaded before this pane existed; later loads arrive through OnAppNotify.
    FillTree();
}

std::string CZuriraZaruvLeftWnd::TreeText(const CZuriraZaruvAirport& airport)
{
    return airport.GetName() + " (" + airport.GetIdent() + ")";
}

// The cast is unchecked, so whoever sends NOTIFY_DIRECTORY_AIRPORT_CHOSEN must pass a
// CZuriraZaruvAirport or null.
int CZuriraZaruvLeftWnd::OnAppNotify(int code, void* data)
{
    if (code == NOTIFY_DIRECTORY_DATA_LOADED)
        FillTree();
    else if (code == NOTIFY_DIRECTORY_AIRPORT_CHOSEN && data)
        RevealAirport(*static_cast<const CZuriraZaruvAirport*>(data));
    return 0;
}

void CZuriraZaruvLeftWnd::FillTree()
{
    if (!g_pZuriraZaruvData)
        return;
    // Deletes the old items first, so a repeated load notice does not list the regions twice.
    m_pTree->clear();
    for (int r = 0; r < g_pZuriraZaruvData->GetSize(); ++r) {
        const CZuriraZaruvData& region = *g_pZuriraZaruvData->At(r);
        auto* root = new QTreeWidgetItem(m_pTree, QStringList(ToQString(region.GetName())));
        const CFGAirportList& airports = region.GetAirportList();
        for (int a = 0; a < airports.GetSize(); ++a) {
            auto* item = new QTreeWidgetItem(root, QStringList(ToQString(TreeText(*airports.At(a)))));
            // Stored as void* and must be read back as void*. Region items never get this role,
            // which is how OnTreeSelChanged tells them apart.
            item->setData(0, kAirportRole, QVariant::fromValue(static_cast<void*>(airports.At(a))));
        }
    }
}

// The recursion goes down and the loop goes along siblings, never up: regions A (a1, a2) and B
// (b1) are tested as A, a1, a2, B, b1.
QTreeWidgetItem* CZuriraZaruvLeftWnd::FindTreeItem(const QTreeWidget& tree, QTreeWidgetItem* start,
                                                   const std::string& text)
{
    if (!start)
        start = tree.topLevelItem(0);
    const QString wanted = ToQString(text);
    for (QTreeWidgetItem* item = start; item;) {
        if (item->text(0) == wanted)
            return item;
        if (item->childCount() > 0)
            if (QTreeWidgetItem* hit = FindTreeItem(tree, item->child(0), text))
                return hit;
        QTreeWidgetItem* parent = item->parent();
        // Past the last sibling, child() and topLevelItem() return null, which ends the loop.
        const int next = (parent ? parent->indexOfChild(item) : tree.indexOfTopLevelItem(item)) + 1;
        item = parent ? parent->child(next) : tree.topLevelItem(next);
    }
    return nullptr;
}

void CZuriraZaruvLeftWnd::RevealAirport(const CZuriraZaruvAirport& airport)
{
    // Only scrolls and leaves the selection alone, so no NOTIFY_PANEL_SHOW_AIRPORT is sent in
    // answer.
    if (QTreeWidgetItem* item = FindTreeItem(*m_pTree, nullptr, TreeText(airport)))
        m_pTree->scrollToItem(item);
}

void CZuriraZaruvLeftWnd::OnTreeSelChanged()
{
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    if (selected.isEmpty())
        return;
    auto* airport = static_cast<CZuriraZaruvAirport*>(selected.front()->data(0, kAirportRole).value<void*>());
    if (!airport)
        return;
    if (auto* split = dynamic_cast<CSplitWnd*>(parentWidget()))
        split->NotifyPanes(NOTIFY_PANEL_SHOW_AIRPORT, airport);
}

void CZuriraZaruvLeftWnd::OnFind()
{
    // This copy ends with the method, so a receiver that needs the text later must copy it.
    std::string text = FromQString(m_pSearch->text());
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_DIRECTORY_SEARCH, text.data());
}

void CZuriraZaruvLeftWnd::resizeEvent(QResizeEvent* event)
{
    CSplitBaseWnd::resizeEvent(event);
    RecalcLayout();
}

void CZuriraZaruvLeftWnd::RecalcLayout()
{
    const int w = width(), h = height();
    // At a width of 300 the box spans 5 to 245 and the button 250 to 295, in a strip 30 high.
    m_pTree->setGeometry(0, 30, w, h - 30);
    m_pSearch->setGeometry(5, 5, w - 60, 20);
    m_pFind->setGeometry(w - 50, 5, 45, 20);
}
