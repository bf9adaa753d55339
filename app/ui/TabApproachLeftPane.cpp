/*
 * Lists the approach plates as a tree of books, airports and plates, and announces the plate that
 * becomes current. BuildTree fills the tree from thePlates and records each plate's leaf in
 * m_leaves; it does nothing until plates exist, and runs again on NOTIFY_PLATES_LOADED. A search
 * and NOTIFY_SHOW_APPROACHES both end in SelectFirstPlate, which finds the leaf through m_leaves
 * and makes it current. That change, like a click by the user, sends NOTIFY_APPROACH_CHOSEN from
 * the tree's signal.
 */
#include "TabApproachLeftPane.h"

#include "AirportList.h"
#include "ChartGlobals.h"
#include "CoreList.h"
#include "DataNames.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "Plates.h"
#include "QtText.h"
#include "Waypoint.h"
#include "IApplication.h"
#include "WinApp.h"

#include <QColor>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kSearchStripPx = 30;

// A run of consecutive minimums pages, gathered under one node.
struct SMinimumsRun {
    // Spellings that count as the same kind of page; the match is on the whole title.
    std::vector<const char*> titles;
    QTreeWidgetItem* node = nullptr;
    // The number the next page gets, back to 1 when the run ends.
    int page = 1;

    bool Takes(const std::string& title) const
    {
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
};

constexpr const char* kMinimumsTitles[] = {"TAKEOFF MINIMUMS", "TAKE-OFF MINIMUMS", "TAKE OFF", "ALTERNATE MINIMUMS",
                                           "RADAR MINIMUMS"};
constexpr const char* kNumbers[] = {"ONE", "TWO",   "THREE", "FOUR",   "FIVE",  "SIX",
                                    "SEVEN", "EIGHT", "NINE", "TEN", "ELEVEN", "TWELVE"};

// A numbered procedure names its number after its first character.
bool IsApproach(const std::string& title)
{
    if (std::find(std::begin(kMinimumsTitles), std::end(kMinimumsTitles), title) != std::end(kMinimumsTitles))
        return false;
    // The search starts at index 1, so a title that begins with a number word, and has no other,
    // still counts as an approach.
    return std::none_of(std::begin(kNumbers), std::end(kNumbers),
                        [&title](const char* number) { return title.find(number, 1) != std::string::npos; });
}

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& text)
{
    // The parent item owns the new one, so clearing the tree frees it.
    return new QTreeWidgetItem(parent, QStringList(ToQString(text)));
}

// The first identifier that has plates wins; results for later ones are not added. Empty
// identifiers are skipped.
std::vector<CPlate*> PlatesOf(const CPlates& plates, const std::vector<std::string>& idents)
{
    for (const std::string& ident : idents) {
        if (ident.empty())
            continue;
        std::vector<CPlate*> found = plates.FindAirportPlates(ident);
        if (!found.empty())
            return found;
    }
    return {};
}

std::vector<std::string> IdentsOf(const CWaypoint& airport)
{
    // The order is the order of preference in PlatesOf: the airport's own identifier, then the
    // alternate, then the ATA one.
    return {airport.GetIdent(), CAirportListBase::GetAlternateIdent(airport.GetIdent()), airport.GetAtaIdent()};
}

} // namespace

CTabApproachLeftPane::CTabApproachLeftPane(UINT templateId, QWidget* parent) : CSplitDialog(templateId, parent)
{
    m_pSearchBox = new QLineEdit(this);
    m_pSearchBox->setObjectName(QString::number(kSearchBoxId));
    m_pFindButton = new QPushButton("Find", this);
    m_pFindButton->setObjectName(QString::number(kFindButtonId));
    // Enter in the search box already runs Find through returnPressed, so the button need not be
    // the dialog's default.
    m_pFindButton->setAutoDefault(false);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QString::number(kTreeId));
    m_pTree->setHeaderHidden(true);
    // BuildTree enables both once there are plates to search.
    m_pSearchBox->setEnabled(false);
    m_pFindButton->setEnabled(false);
    connect(m_pSearchBox, &QLineEdit::returnPressed, this, [this] { Find(); });
    connect(m_pFindButton, &QPushButton::clicked, this, [this] { Find(); });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* item) {
        // Only plate leaves carry a pointer. Book, airport and minimums nodes read as 0, and so
        // choose nothing.
        auto* plate = item ? reinterpret_cast<CPlate*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
        if (plate)
            if (IApplication* app = AfxGetApp())
                app->Notify(NOTIFY_APPROACH_CHOSEN, plate);
    });
    BuildTree();
    RecalcLayout();
}

int CTabApproachLeftPane::OnAppNotify(int code, void* data)
{
    // The data of this code must point to a CWaypoint, since the cast cannot check it.
    if (code == NOTIFY_SHOW_APPROACHES && data)
        SelectFirstPlate(IdentsOf(*static_cast<const CWaypoint*>(data)));
    else if (code == NOTIFY_PLATES_LOADED)
        BuildTree();
    return 0;
}

void CTabApproachLeftPane::BuildTree()
{
    // The pointer is loaded once, so the whole build works on the same set of plates.
    const CPlates* plates = thePlates.load();
    if (!plates)
        return;
    m_pSearchBox->setEnabled(true);
    m_pFindButton->setEnabled(true);
    m_pTree->setEnabled(true);
    m_pTree->clear();
    // clear() has just deleted the items these entries point to, so the map must be emptied with
    // the tree.
    m_leaves.clear();
    // The three take-off spellings share one run, so a change of spelling between pages does not
    // restart the numbering.
    std::array<SMinimumsRun, 3> runs{{{{"TAKE OFF", "TAKE-OFF MINIMUMS", "TAKEOFF MINIMUMS"}},
                                      {{"ALTERNATE MINIMUMS"}},
                                      {{"RADAR MINIMUMS"}}}};
    const QDate today = QDate::currentDate();
    for (int b = 0; b < plates->GetBookCount(); ++b) {
        const CPlateBook& book = plates->GetBook(b);
        const bool expired = book.IsExpiredOn(today.year(), today.month(), today.day());
        auto* bookNode = new QTreeWidgetItem(
            m_pTree, QStringList(ToQString(book.GetName() + (expired ? kExpiredMark : "") + " (" +
                                           book.GetValidToText() + ")")));
        if (expired) {
            bookNode->setForeground(0, QColor(Qt::red));
            bookNode->setToolTip(0, kExpiredTip);
        }
        QTreeWidgetItem* airportNode = nullptr;
        std::string airportKey;
        for (int p = 0; p < book.GetSize(); ++p) {
            const CPlate* plate = book.GetAt(p);
            // Only neighbouring plates are grouped: an identifier that returns after another
            // airport's plates gets a second node.
            if (!airportNode || plate->GetIdent() != airportKey) {
                airportNode = AddNode(bookNode, plate->GetCity() + " / " + plate->GetAirportName());
                airportKey = plate->GetIdent();
            }
            // A run stays open across airports and books until another
            // title comes.
            QTreeWidgetItem* leaf = nullptr;
            // Each run is visited for each plate, since a title that fails to match is what closes
            // a run. Two TAKEOFF MINIMUMS plates followed by a RADAR MINIMUMS one give a take-off
            // node with Page 1 and Page 2, then a radar node with its own Page 1.
            for (SMinimumsRun& run : runs) {
                if (!run.Takes(plate->GetTitle())) {
                    run.node = nullptr;
                    run.page = 1;
                    continue;
                }
                if (!run.node)
                    run.node = AddNode(airportNode, plate->GetTitle());
                char page[32];
                std::snprintf(page, sizeof page, "Page %d", run.page++);
                leaf = AddNode(run.node, page);
            }
            if (!leaf)
                leaf = AddNode(airportNode, plate->GetTitle());
            // The leaf holds the plate's bare address, so the plates must outlive the tree's items
            // or the tree must be rebuilt.
            leaf->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(plate)));
            m_leaves[plate] = leaf;
        }
    }
}

QTreeWidgetItem* CTabApproachLeftPane::GetLeaf(const CPlate* plate) const
{
    // A plate that was not in the set when the tree was built has no leaf, and gives null.
    const auto at = m_leaves.find(plate);
    return at == m_leaves.end() ? nullptr : at->second;
}

// Makes the first true approach among the airport's plates current, passing over minimums and
// numbered procedures. Returns false when there is no such plate or it has no leaf.
bool CTabApproachLeftPane::SelectFirstPlate(const std::vector<std::string>& idents)
{
    const CPlates* plates = thePlates.load();
    if (!plates)
        return false;
    bool selected = false;
    for (const CPlate* plate : PlatesOf(*plates, idents)) {
        if (!IsApproach(plate->GetTitle()))
            continue;
        if (QTreeWidgetItem* leaf = GetLeaf(plate)) {
            // An approach is never placed in a minimums run, so its leaf's parent is the airport
            // node.
            if (QTreeWidgetItem* airport = leaf->parent())
                m_pTree->scrollToItem(airport, QAbstractItemView::PositionAtTop);
            m_pTree->setCurrentItem(leaf);
            selected = true;
        }
        // Only the first approach is tried, even when it has no leaf.
        break;
    }
    update();
    return selected;
}

// Looks the text up as an identifier, then as part of an airport name, and selects the first plate
// of the first airport that has one.
void CTabApproachLeftPane::Find()
{
    const CPlates* plates = thePlates.load();
    const std::string text = FromQString(m_pSearchBox->text().trimmed());
    if (!plates || text.empty())
        return;
    const CAirportList* airports = theAirportList;
    // Set once the lookup has shown its own message, so that a failed search does not bring up a
    // second one.
    bool told = false;
    std::unique_ptr<CCoreList> found(airports ? airports->LookupIdent(text, [this, &told](const std::string& message) {
        QMessageBox::information(this, "Approaches", ToQString(message));
        told = true;
    })
                                              : nullptr);
    if (!found && airports) {
        // Too short for an identifier: the airports whose name holds it
        // ("BO" finds Boeing Field).
        found.reset(airports->FindAllByName(FromQString(ToQString(text).toUpper())));
    }
    bool selected = false;
    // This is also the way taken when both lookups return null: the typed text is then tried as it
    // stands.
    if (!found) {
        // No airport list yet: the plates' own identifiers.
        selected = SelectFirstPlate({text});
    } else {
        for (int i = 0; i < found->GetSize() && !selected; ++i)
            selected = SelectFirstPlate(IdentsOf(*static_cast<const CWaypoint*>(found->GetAt(i))));
        // The waypoints are read by the loop above, so the list is emptied only after it; the
        // unique_ptr then frees the list object.
        found->DeleteAll();
    }
    // The plate shown is still the one chosen before: say this search found none.
    if (!selected && !told)
        AfxMessageBox("No approach plate was found for \"" + CDataNames::ToUpper(text) + "\".", MB_ICONINFORMATION);
}

void CTabApproachLeftPane::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape do not close the pane.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    CSplitDialog::keyPressEvent(event);
}

void CTabApproachLeftPane::resizeEvent(QResizeEvent* event)
{
    // The base handles the resize first, so the layout below has the last word on the children's
    // places.
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}

void CTabApproachLeftPane::RecalcLayout()
{
    const int w = width();
    // In a pane 200 wide the box spans 5 to 145 and the button 150 to 195, with the tree below
    // from y = 30. The max calls keep a very small pane from giving the box or the tree a negative
    // size.
    m_pTree->setGeometry(0, kSearchStripPx, w, std::max(0, height() - kSearchStripPx));
    m_pSearchBox->setGeometry(5, 5, std::max(0, w - 60), 20);
    m_pFindButton->setGeometry(w - 50, 5, 45, 20);
    m_pTree->show();
    update();
}
