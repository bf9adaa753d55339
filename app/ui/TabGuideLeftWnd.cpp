/*
 * Fills two trees, one from the airport directory and one from the A/FD books, and shows the one
 * whose tab is current. Each leaf carries the key of its airport, and selecting it sends that key
 * through the parent split window to the panes. Loading events rebuild the trees, and events about
 * a directory airport bring the directory tab forward. Find either selects a leaf in the A/FD
 * tree, which then takes the same path as a click, or sends the text to the whole application.
 */
#include "TabGuideLeftWnd.h"

#include "AFDBookList.h"
#include "ChartGlobals.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "QzApp.h"
#include "SplitWnd.h"
#include "WinApp.h"
#include "ZuriraZaruvLeftWnd.h"
#include "ZuriraZaruvStateList.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>

namespace {

// Where a leaf keeps its key: an airport pointer in the directory tree, a number in the A/FD tree.
// The top-level items have none.
constexpr int kItemRole = Qt::UserRole;

QTreeWidget* MakeTree(QWidget* parent, const char* name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    return tree;
}

std::string Upper(std::string text)
{
    // The unsigned char matters: toupper is undefined for the negative values a plain char can
    // hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const std::string& text)
{
    return new QTreeWidgetItem(parent, QStringList(ToQString(text)));
}

} // namespace

CTabGuideLeftWnd::CTabGuideLeftWnd()
    : m_pDirectoryTree(MakeTree(this, "ZuriraZaruvTree")), m_pAfdTree(MakeTree(this, "AFDTree")),
      m_pSearch(new QLineEdit(this)), m_pFind(new QPushButton(QStringLiteral("Find"), this)),
      m_pTabs(new QTabBar(this))
{
    m_pFind->setDefault(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    m_pTabs->setFont(font);
    m_pTabs->addTab(QStringLiteral("AFD"));
    m_pTabs->addTab(QStringLiteral("Vidavu Verev"));
    const CAFDBookList* books = theAFDBookList.load();
    // Starts on the A/FD tab only if books are already loaded. The signals are connected after
    // this, so the first layout has to be asked for below.
    m_pTabs->setCurrentIndex(books && books->GetSize() > 0 ? kAfdTab : kDirectoryTab);
    connect(m_pDirectoryTree, &QTreeWidget::itemSelectionChanged, this, [this] { OnDirectorySelection(); });
    connect(m_pAfdTree, &QTreeWidget::itemSelectionChanged, this, [this] { OnAfdSelection(); });
    connect(m_pFind, &QPushButton::clicked, this, [this] { OnFind(); });
    connect(m_pSearch, &QLineEdit::returnPressed, this, [this] { OnFind(); });
    connect(m_pTabs, &QTabBar::currentChanged, this, [this] { RecalcLayout(); });
    RecalcLayout();
    BuildTrees();
}

// Serves both as the leaf's label and as the key by which OnAppNotify finds the leaf again, so the
// two uses must keep the same format.
std::string CTabGuideLeftWnd::TreeText(const CZuriraZaruvAirport& airport)
{
    return airport.GetIdent() + " (" + airport.GetName() + ")";
}

int CTabGuideLeftWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_DIRECTORY_BOOKS_LOADED:
    case NOTIFY_DIRECTORY_DATA_LOADED:
        BuildTrees();
        break;
    case NOTIFY_DIRECTORY_SHOW_AIRPORT:
    case NOTIFY_DIRECTORY_AIRPORT_CHOSEN:
        // The right pane now shows the directory's pages: the left shows its
        // tree beside them, and Find searches the directory, not the books.
        if (g_pZuriraZaruvData)
            m_pTabs->setCurrentIndex(kDirectoryTab);
        // Only this one of the two events is read as carrying an airport; for the other the tab
        // changes and data is left alone.
        if (code == NOTIFY_DIRECTORY_AIRPORT_CHOSEN && data) {
            // The leaf is looked up by its label and only scrolled to, not selected, so
            // OnDirectorySelection does not run and send the airport out again.
            const std::string text = TreeText(*static_cast<const CZuriraZaruvAirport*>(data));
            if (QTreeWidgetItem* item = CZuriraZaruvLeftWnd::FindTreeItem(*m_pDirectoryTree, nullptr, text))
                m_pDirectoryTree->scrollToItem(item);
        }
        break;
    default:
        break;
    }
    return 0;
}

void CTabGuideLeftWnd::BuildTrees()
{
    // A source that is not loaded leaves its tree as it was, so either loading event can call this
    // for both trees.
    if (const CZuriraZaruvStateList* states = g_pZuriraZaruvData) {
        m_pDirectoryTree->clear();
        for (int s = 0; s < states->GetSize(); ++s) {
            const CZuriraZaruvData& state = *states->At(s);
            auto* root = new QTreeWidgetItem(m_pDirectoryTree, QStringList(ToQString(state.GetName())));
            const CFGAirportList& airports = state.GetAirportList();
            // The leaves hold bare pointers into this list, so the tree has to be rebuilt whenever
            // its airports are replaced.
            for (int a = 0; a < airports.GetSize(); ++a)
                AddItem(root, TreeText(*airports.At(a)))
                    ->setData(0, kItemRole, QVariant::fromValue(static_cast<void*>(airports.At(a))));
        }
    }
    if (const CAFDBookList* books = theAFDBookList.load()) {
        m_pAfdTree->clear();
        for (int b = 0; b < books->GetSize(); ++b) {
            const CAFDBook& book = books->GetBook(b);
            auto* root = new QTreeWidgetItem(m_pAfdTree, QStringList(ToQString(book.GetName())));
            // The leaf's number joins book and entry: entry 5 of book 0 gives 65541. An entry
            // index has to stay below 65536, or it would run into the next book's numbers.
            for (int e = 0; e < book.GetAirportCount(); ++e)
                AddItem(root, book.GetAirportName(e) + " (" + book.GetAirportIdent(e) + ")")
                    ->setData(0, kItemRole, AfdEntryValue(b, e));
        }
    }
}

void CTabGuideLeftWnd::OnDirectorySelection()
{
    const QList<QTreeWidgetItem*> selected = m_pDirectoryTree->selectedItems();
    // The signal also comes when a selection is cleared, and then there is nothing to show.
    if (selected.isEmpty())
        return;
    // A state's own item has no pointer stored, so this is null for it and nothing is sent.
    auto* airport = static_cast<CZuriraZaruvAirport*>(selected.front()->data(0, kItemRole).value<void*>());
    auto* split = dynamic_cast<CSplitWnd*>(parentWidget());
    if (airport && split)
        split->NotifyPanes(NOTIFY_PANEL_SHOW_AIRPORT, airport);
}

void CTabGuideLeftWnd::OnAfdSelection()
{
    const QList<QTreeWidgetItem*> selected = m_pAfdTree->selectedItems();
    if (selected.isEmpty())
        return;
    // A book's own item gives 0 here, while the smallest number of a leaf is 65536, so the test
    // for above 0 lets only leaves through.
    const int value = selected.front()->data(0, kItemRole).toInt();
    auto* split = dynamic_cast<CSplitWnd*>(parentWidget());
    if (value > 0 && split)
        split->NotifyPanes(NOTIFY_PANEL_SHOW_AFD_ENTRY, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
}

void CTabGuideLeftWnd::OnFind()
{
    std::string text = Upper(FromQString(m_pSearch->text()));
    if (m_pTabs->currentIndex() == kAfdTab) {
        FindInAfdTree(text);
    } else if (CQzApp* app = CQzApp::GetApp()) {
        // The receivers get a pointer into this local string, which is valid only until OnFind
        // returns.
        app->Notify(NOTIFY_DIRECTORY_SEARCH, text.data());
    }
}

void CTabGuideLeftWnd::FindInAfdTree(const std::string& upperText)
{
    const QString wanted = ToQString(upperText);
    for (int b = 0; b < m_pAfdTree->topLevelItemCount(); ++b) {
        QTreeWidgetItem* book = m_pAfdTree->topLevelItem(b);
        for (int e = 0; e < book->childCount(); ++e) {
            QTreeWidgetItem* entry = book->child(e);
            // Matches any part of "NAME (IDENT)" regardless of case, so a name and an identifier
            // both work. The first hit in book order wins, and an empty search box matches the
            // first entry.
            if (entry->text(0).toUpper().contains(wanted)) {
                // Making the entry current also selects it, which runs OnAfdSelection and so
                // brings up its page.
                m_pAfdTree->setCurrentItem(entry);
                m_pAfdTree->setFocus();
                return;
            }
        }
    }
    // The page shown is another airport's: say that this one is not there.
    AfxMessageBox("No airport of the A/FD matches \"" + upperText + "\".", MB_ICONINFORMATION);
}

void CTabGuideLeftWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

void CTabGuideLeftWnd::resizeEvent(QResizeEvent* event)
{
    CSplitBaseWnd::resizeEvent(event);
    RecalcLayout();
}

void CTabGuideLeftWnd::RecalcLayout()
{
    const int w = width(), h = height();
    m_pTabs->setGeometry(0, kTabsTop, w, kTreesTop - kTabsTop);
    // The box and button share the width: at 200 pixels the box runs from 5 to 145 and the button
    // from 150 to 195.
    m_pSearch->setGeometry(5, 5, w - 60, 20);
    m_pFind->setGeometry(w - 50, 5, 45, 20);
    // A pane lower than the top of the trees would give a negative height, hence the floor of 0.
    const QRect trees(0, kTreesTop, w, std::max(h - kTreesTop, 0));
    m_pAfdTree->setGeometry(trees);
    m_pDirectoryTree->setGeometry(trees);
    // Both trees lie in the same rectangle, so exactly the one of the current tab may be visible.
    // The change of tab is connected to this method for that reason.
    m_pAfdTree->setVisible(m_pTabs->currentIndex() == kAfdTab);
    m_pDirectoryTree->setVisible(m_pTabs->currentIndex() == kDirectoryTab);
}
