/*
 * Edits a view script in memory and loads or saves it through the application's file dialogs. The
 * script is the master copy and the list only mirrors it: handlers change the script, then Refill
 * rebuilds the rows and sets the buttons. Row numbers equal item numbers, which editing, deleting
 * and moving rely on. m_bModified marks unsaved changes, and the handlers that replace, drop or
 * hand back the script call OfferSave first. The script arrives through the constructor and stays
 * in m_pScript until TakeScript moves it out.
 */
#include "ViewScriptDlg.h"

#include "IFileDialog.h"
#include "IMessageBox.h"
#include "ListCtrlEx.h"
#include "ViewScriptItem.h"
#include "ViewScriptItemDlg.h"
#include "Path.h"
#include "ViewScriptList.h"
#include "WaitCursor.h"
#include "WinApp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// Pairs of description and pattern, parted by bars; the double bar ends the list.
const char* const kFilter = "View Script files (*.xml)|*.xml|All files (*.*)|*.*||";

// Without an application object nothing is shown and the result is 0, which is not IDYES, so
// OfferSave then takes it as a refusal.
int Tell(const std::string& text, UINT type)
{
    CWinApp* app = CWinApp::GetApp();
    return app ? app->GetMessageBox().Show(text, CViewScriptDlg::kCaption, type) : 0;
}

// The Focus column: the focus and zoom of the map-like panels, "None" for
// the others.
QString FocusText(const CViewScriptItem& item)
{
    // The test of the first character tells a known panel without zoom ("None") from a tab id that
    // has no name, which leaves the cell empty.
    if (!CViewScriptItemDlg::HasZoom(item.m_nTabId))
        return QString::fromLatin1(CViewScriptItemDlg::TabName(item.m_nTabId)[0] ? "None" : "");
    const std::vector<const char*> zooms = CViewScriptItemDlg::ZoomChoices(item.m_nTabId);
    // A zoom index outside the panel's choices leaves the part after the @ empty instead of
    // reading past the vector. A chart item with focus 1 and zoom 2 gives "Moving Map @ Level 3".
    const bool known = item.m_nZoom >= 0 && item.m_nZoom < static_cast<int>(zooms.size());
    // The two-argument form of arg fills both places in one pass, so the percent sign of a zoom
    // such as "100%" is not taken for a place marker.
    return QStringLiteral("%1 @ %2")
        .arg(QString::fromLatin1(CViewScriptItemDlg::FocusName(item.m_nFocus)),
             QString::fromLatin1(known ? zooms[static_cast<size_t>(item.m_nZoom)] : ""));
}

} // namespace

CViewScriptDlg::CViewScriptDlg(std::unique_ptr<CViewScriptList> script, std::string documentsFolder,
                               QWidget* parent)
    : CDialog(kTemplateId, kCaption, parent), m_pScript(std::move(script)),
      m_strDocuments(std::move(documentsFolder)), m_pList(new CListCtrlEx(this))
{
    SetControlId(m_pList, kListId);
    m_pList->setHeaderLabels({QStringLiteral("Duration"), QStringLiteral("Tab"), QStringLiteral("Focus")});
    m_pList->header()->setDefaultAlignment(Qt::AlignLeft);
    for (const auto& [column, width] : {std::pair{0, 50}, std::pair{1, 100}, std::pair{2, 340}})
        m_pList->setColumnWidth(column, width);
    // Set after the default alignment, which would otherwise leave this heading at the left;
    // Refill centres the cells below it to match.
    m_pList->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    // The columns keep their widths: a heading shortened there is whole in its tip.
    for (int column = 0; column < m_pList->columnCount(); ++column)
        m_pList->headerItem()->setToolTip(column, m_pList->headerItem()->text(column));
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { EnableButtons(); });

    auto* playlist = new QGroupBox(QStringLiteral("Playlist"), this);
    auto* playlistLayout = new QGridLayout(playlist);
    // The list spans eight rows, one more than there are buttons beside it: they take rows 0 to 6
    // of column 1.
    playlistLayout->addWidget(m_pList, 0, 0, 8, 1);
    const std::pair<const char*, std::pair<int, void (CViewScriptDlg::*)()>> itemButtons[] = {
        {"&Top", {kTopId, &CViewScriptDlg::OnTop}},          {"&Up", {kUpId, &CViewScriptDlg::OnUp}},
        {"Dow&n", {kDownId, &CViewScriptDlg::OnDown}},        {"&Bottom", {kBottomId, &CViewScriptDlg::OnBottom}},
        {"Ne&w...", {kNewItemId, &CViewScriptDlg::OnNewItem}}, {"&Edit...", {kEditId, &CViewScriptDlg::OnEdit}},
        {"&Delete", {kDeleteId, &CViewScriptDlg::OnDelete}}};
    int row = 0;
    for (const auto& [text, button] : itemButtons)
        playlistLayout->addWidget(AddButton(text, button.first, button.second), row++, 1);

    auto* scriptBox = new QGroupBox(QStringLiteral("Script"), this);
    auto* scriptLayout = new QHBoxLayout(scriptBox);
    const std::pair<const char*, std::pair<int, void (CViewScriptDlg::*)()>> scriptButtons[] = {
        {"&New...", {kNewScriptId, &CViewScriptDlg::OnNewScript}}, {"&Open...", {kOpenId, &CViewScriptDlg::OnOpen}},
        {"&Save", {kSaveId, &CViewScriptDlg::OnSave}},             {"&Close", {kCloseId, &CViewScriptDlg::OnCloseScript}}};
    for (const auto& [text, button] : scriptButtons)
        scriptLayout->addWidget(AddButton(text, button.first, button.second));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(playlist, 1);
    layout->addWidget(scriptBox);
    layout->addWidget(MakeOkCancelRow());
    resize(620, 360);
}

// Defined here, where CViewScriptList is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CViewScriptDlg::~CViewScriptDlg() = default;

QWidget* CViewScriptDlg::AddButton(const char* text, int id, void (CViewScriptDlg::*handler)())
{
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    // Push buttons in a Qt dialog are auto-default, so Enter could press one of these instead of
    // OK.
    button->setAutoDefault(false);
    SetControlId(button, id);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

// The script handed in counts as unchanged, so closing straight away asks nothing.
void CViewScriptDlg::OnInitDialog()
{
    m_bModified = false;
    Refill();
}

// Rebuilds the list from the script, one row per item in script order. The old rows are destroyed
// and their selection with them, so a caller that wants a row selected must select it again
// afterwards, as MoveSelected does. A null script gives an empty list.
void CViewScriptDlg::Refill()
{
    m_pList->clear();
    for (int i = 0; m_pScript && i < m_pScript->GetSize(); ++i) {
        const CViewScriptItem& item = *m_pScript->GetItem(i);
        auto* row = new QTreeWidgetItem(m_pList, {QStringLiteral("%1 sec").arg(item.m_nDuration),
                                                  QString::fromLatin1(CViewScriptItemDlg::TabName(item.m_nTabId)),
                                                  FocusText(item)});
        row->setTextAlignment(0, Qt::AlignCenter);
    }
    EnableButtons();
}

int CViewScriptDlg::Selection() const
{
    // The current row may be unselected, so both are checked; otherwise Edit or Delete could act
    // on a row that is not highlighted.
    QTreeWidgetItem* current = m_pList->currentItem();
    return current && current->isSelected() ? m_pList->indexOfTopLevelItem(current) : -1;
}

void CViewScriptDlg::EnableButtons()
{
    const int s = Selection();
    const int last = m_pList->topLevelItemCount() - 1;
    const bool script = m_pScript != nullptr;
    // With three rows and the last selected, s and last are both 2: Top and Up are enabled, Down
    // and Bottom are not. A single row has s and last 0, so all four are off. The New and Open
    // buttons are not in the table and stay enabled.
    const std::pair<int, bool> states[] = {{kSaveId, script},
                                           {kCloseId, script},
                                           {kEditId, script && s != -1},
                                           {kDeleteId, script && s != -1},
                                           {kTopId, script && s != -1 && s != 0},
                                           {kUpId, script && s != -1 && s != 0},
                                           {kDownId, script && s != -1 && s != last},
                                           {kBottomId, script && s != -1 && s != last}};
    for (const auto& [id, enabled] : states)
        GetDlgItem(id)->setEnabled(enabled);
}

void CViewScriptDlg::OfferSave()
{
    // The question has no Cancel, so the callers carry on after either answer.
    if (m_bModified && Tell("Save current View Script?", MB_YESNO) == IDYES)
        OnSave();
}

// The common end of adding, editing, deleting and moving: call it after the script has been
// altered, as it redraws from the script.
void CViewScriptDlg::Changed()
{
    m_bModified = true;
    Refill();
}

void CViewScriptDlg::OnNewScript()
{
    // Must come before the assignment below, which destroys the old script.
    OfferSave();
    m_pScript = std::make_unique<CViewScriptList>(m_strDocuments);
    m_bModified = false;
    Refill();
}

void CViewScriptDlg::OnOpen()
{
    OfferSave();
    CWinApp* app = CWinApp::GetApp();
    std::string path;
    // With the documents folder "C:\Docs\" the last two strings are "C:\Docs\ViewScript\" and
    // "C:\Docs\ViewScript\*.xml". Cancelling returns before the held script is touched.
    if (!app || !app->GetFileDialog().GetOpenFileName({"", kFilter, "xml", ScriptFolder(), ScriptFolder() + "*.xml"},
                                                      path))
        return;
    const CWaitCursor wait;
    m_pScript = std::make_unique<CViewScriptList>(m_strDocuments);
    m_pScript->Load(path);
    m_bModified = false;
    Refill();
}

void CViewScriptDlg::OnSave()
{
    if (!m_pScript || m_pScript->GetSize() == 0) {
        Tell("No View Script is loaded.\nUse 'New...' to create a View Script", MB_ICONWARNING);
        return;
    }
    // The documents root is made without the script folder, where the
    // dialog proposes the first save.
    std::error_code ignored;
    // The error_code overload does not throw for a folder that cannot be made, and the user may
    // choose another folder anyway.
    std::filesystem::create_directories(NativePath(ScriptFolder()), ignored);
    CWinApp* app = CWinApp::GetApp();
    std::string path;
    if (!app ||
        !app->GetFileDialog().GetSaveFileName({"", kFilter, "xml", ScriptFolder(), m_pScript->GetPath()}, path))
        return;
    const CWaitCursor wait;
    // The flag is cleared only after a successful write, so after a failure the next OfferSave
    // asks again.
    if (!m_pScript->Save(path))
        Tell("The View Script could not be written to " + path + ".", MB_ICONERROR);
    else
        m_bModified = false;
    Refill();
}

void CViewScriptDlg::OnCloseScript()
{
    OfferSave();
    m_pScript.reset();
    m_bModified = false;
    Refill();
}

void CViewScriptDlg::OnNewItem()
{
    // The item belongs to this method until OK, so cancelling the item dialog destroys it and
    // leaves the script alone.
    auto item = std::make_unique<CViewScriptItem>(30, 0, 0, 0);
    CViewScriptItemDlg dialog(*item, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Made only after OK, so that cancelling does not leave an empty script behind.
    if (!m_pScript)
        m_pScript = std::make_unique<CViewScriptList>(m_strDocuments);
    // Ownership passes on here: the list takes a plain pointer, and the unique_ptr must no longer
    // delete the item.
    m_pScript->Add(item.release());
    Changed();
}

int CViewScriptDlg::SelectedOrTell()
{
    const int s = Selection();
    if (s == -1 || !m_pScript)
        Tell("No item is selected.\nSelect an item first", MB_ICONWARNING);
    return m_pScript ? s : -1;
}

void CViewScriptDlg::OnEdit()
{
    const int s = SelectedOrTell();
    if (s == -1)
        return;
    // The dialog works on the script's own item and writes to it on OK, so nothing has to be
    // copied back here.
    CViewScriptItemDlg dialog(*m_pScript->GetItem(s), this);
    if (dialog.DoModal() != IDOK)
        return;
    Changed();
}

void CViewScriptDlg::OnDelete()
{
    const int s = SelectedOrTell();
    if (s == -1)
        return;
    // The item is freed first, while its index still finds it; RemoveAt then takes the entry out
    // of the list.
    delete m_pScript->GetItem(s);
    m_pScript->RemoveAt(s);
    Changed();
}

// Moves the selected item to index to. The selection is checked before the target, so the message
// appears whatever to is. A target outside the script, such as -1 for Up on the first row, does
// nothing.
void CViewScriptDlg::MoveSelected(int to)
{
    const int s = SelectedOrTell();
    if (s == -1 || to < 0 || to >= m_pScript->GetSize())
        return;
    m_pScript->MoveItem(s, to);
    Changed();
    // Changed has rebuilt the rows, so the moved item is found by its new index. Selecting it lets
    // the user press Up or Down repeatedly.
    m_pList->setCurrentItem(m_pList->topLevelItem(to));
}

void CViewScriptDlg::OnTop()
{
    MoveSelected(0);
}

void CViewScriptDlg::OnUp()
{
    MoveSelected(Selection() - 1);
}

void CViewScriptDlg::OnDown()
{
    // With nothing selected this asks for index 0, a valid target; the selection check in
    // MoveSelected is what stops the move.
    MoveSelected(Selection() + 1);
}

void CViewScriptDlg::OnBottom()
{
    MoveSelected(m_pScript ? m_pScript->GetSize() - 1 : -1);
}

// The script stays in m_pScript for the caller to take.
void CViewScriptDlg::OnOK()
{
    OfferSave();
    CDialog::OnOK();
}

void CViewScriptDlg::OnCancel()
{
    OfferSave();
    // Dropped after the offer to save, which still needs it; TakeScript then returns null.
    m_pScript.reset();
    CDialog::OnCancel();
}
