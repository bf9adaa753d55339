/*
 * Shows the profiles as rows and turns the buttons into operations on the profile store. Row
 * numbers are the store's list indexes, so the handlers go from the selected row straight to a
 * profile, and the rows are rebuilt from the store after a change. Adding and copying share one
 * path: ask for a file, edit a new profile, then hand it to the store. When the trip's aircraft
 * changes, or the one it flies is edited, the application is notified.
 */
#include "AircraftListDlg.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "AircraftMainDlg.h"
#include "AircraftProfiles.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "Path.h"
#include "QtText.h"
#include "WinApp.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <memory>

CAircraftListDlg::CAircraftListDlg(CAircraftProfiles& profiles, std::string documentsFolder, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_profiles(profiles), m_strDocumentsFolder(std::move(documentsFolder)),
      m_pList(new QListWidget(this))
{
    // Under a parent the page is laid out as a child widget and not opened as a window.
    if (parent)
        setWindowFlags(Qt::Widget);
    SetControlId(m_pList, kListId);
    m_pList->setUniformItemSizes(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_pList, 0, 0, 8, 1);
    struct SButton {
        const char* text;
        int id;
        void (CAircraftListDlg::*handler)();
    };
    const SButton buttons[] = {
        {"Select", kSelectId, &CAircraftListDlg::OnSelect}, {"Copy", kCopyId, &CAircraftListDlg::OnCopy},
        {"Add", kAddId, &CAircraftListDlg::OnAdd},          {"Edit", kEditId, &CAircraftListDlg::OnEdit},
        {"Delete", kDeleteId, &CAircraftListDlg::OnDelete}, {"Open", kOpenId, &CAircraftListDlg::OnOpen},
    };
    int row = 0;
    for (const SButton& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.text), this);
        SetControlId(button, entry.id);
        // Keeps Return from pressing one of these buttons as a dialog's default.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, handler = entry.handler] { (this->*handler)(); });
        layout->addWidget(button, row++, 1);
    }
    // After the loop row is 6, the first row below the buttons; it takes the spare height, so the
    // buttons stay together at the top.
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(0, 1);
    // A Ctrl+click takes the selection off the current row without moving it.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

QString CAircraftListDlg::DisplayText(const CAircraft& profile)
{
    if (profile.GetDescription().empty())
        return QStringLiteral("[Empty Description]");
    return ToQString(profile.GetDisplayText());
}

void CAircraftListDlg::OnInitDialog()
{
    FillList();
    UpdateButtons();
}

void CAircraftListDlg::FillList()
{
    const CAircraftList& list = m_profiles.GetList();
    const CEntireRouteList* trip = m_profiles.GetTrip();
    // Without the block, clear() could run UpdateButtons while the list is half rebuilt. The old
    // selection is lost here and the buttons are not updated.
    const QSignalBlocker block(m_pList);
    m_pList->clear();
    // Rows must be added in list order, since SelectedRow() is used as an index into the same
    // list.
    for (int i = 0; i < list.GetSize(); ++i) {
        const CAircraft* profile = list.GetAircraft(i);
        auto* item = new QListWidgetItem(DisplayText(*profile), m_pList);
        item->setSizeHint(QSize(0, kItemHeight));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(15);
        // Compares addresses, so a copy with the same contents is not taken for the trip's
        // aircraft.
        font.setWeight(trip && trip->GetAircraft() == profile ? QFont::ExtraBold : QFont::Normal);
        item->setFont(font);
    }
}

int CAircraftListDlg::SelectedRow() const
{
    const QListWidgetItem* item = m_pList->currentItem();
    // The current item can be unselected, so both are checked; -1 means that there is nothing to
    // act on.
    return item && item->isSelected() ? m_pList->row(item) : -1;
}

void CAircraftListDlg::UpdateButtons()
{
    const bool selected = SelectedRow() >= 0;
    for (const int id : {kSelectId, kCopyId, kEditId})
        GetDlgItem(id)->setEnabled(selected);
    GetDlgItem(kDeleteId)->setEnabled(selected && m_profiles.GetList().GetSize() >= 2);
}

void CAircraftListDlg::OnSelect()
{
    CAircraft* profile = m_profiles.GetList().GetAircraft(SelectedRow());
    CEntireRouteList* trip = m_profiles.GetTrip();
    if (!profile || !trip)
        return;
    trip->SetAircraft(profile);
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    // The refill moves the bold face to the new aircraft but drops the selection, so the row is
    // read first and set again afterwards. Signals are live again by then, and setting the row
    // updates the buttons.
    const int row = SelectedRow();
    FillList();
    m_pList->setCurrentRow(row);
}

std::string CAircraftListDlg::AskNewPath(const std::string& proposed) const
{
    CWinApp* app = CWinApp::GetApp();
    SFileDialogRequest request;
    request.filter = kFilter;
    request.folder = JoinPath(m_strDocumentsFolder, "Aircraft");
    request.fileName = proposed;
    std::string path;
    if (!app || !app->GetFileDialog().GetSaveFileName(request, path))
        return {};
    return CAircraftProfiles::CompletePath(path);
}

void CAircraftListDlg::EditNewProfile(CAircraft* created, bool removeFileOnCancel)
{
    // Takes ownership at once, so the profile is freed on every way out that does not reach
    // release().
    std::unique_ptr<CAircraft> profile(created);
    CAircraftMainDlg editor(this);
    editor.SetAircraft(profile.get());
    if (editor.DoModal() != IDOK) {
        if (removeFileOnCancel) {
            // A file that cannot be removed is only reported; the new profile is dropped all the
            // same.
            try {
                profile->DeleteFile();
            } catch (const CFileException&) {
                AfxMessageBox(kDeleteFailed + profile->GetFilePath(), MB_ICONWARNING);
            }
        }
        return;
    }
    // Read before Put, which may change the aircraft the trip flies. AnnounceTripAircraft only
    // compares this pointer and does not follow it.
    const CAircraft* before = m_profiles.GetTrip() ? m_profiles.GetTrip()->GetAircraft() : nullptr;
    // release() gives the profile to the store; the local pointer is empty from here on.
    m_profiles.Put(profile.release());
    FillList();
    UpdateButtons();
    AnnounceTripAircraft(before);
}

void CAircraftListDlg::OnAdd()
{
    const std::string path = AskNewPath({});
    if (path.empty())
        return;
    auto* profile = new CAircraft;
    profile->SetFilePath(path);
    // No file has been made yet, as the editor writes it on OK, so there is nothing to remove on
    // cancel.
    EditNewProfile(profile, false);
}

void CAircraftListDlg::OnCopy()
{
    const CAircraft* source = m_profiles.GetList().GetAircraft(SelectedRow());
    if (!source)
        return;
    const std::string path = AskNewPath(source->GetFilePath());
    if (path.empty())
        return;
    // The file is copied before the editor opens, so a name that cannot be used is reported before
    // the user has typed anything. Cancelling the editor then has this file to remove.
    if (!CAircraftProfiles::CopyProfileFile(source->GetFilePath(), path)) {
        AfxMessageBox(kCopyFailed + path, MB_ICONWARNING);
        return;
    }
    auto* profile = new CAircraft;
    profile->CopyFrom(*source);
    // Must follow CopyFrom, which brings the source's path along; in the other order the editor
    // would save over the source's file.
    profile->SetFilePath(path);
    EditNewProfile(profile, true);
}

void CAircraftListDlg::OnEdit()
{
    CAircraft* profile = m_profiles.GetList().GetAircraft(SelectedRow());
    if (!profile)
        return;
    CAircraftMainDlg editor(this);
    editor.SetAircraft(profile);
    if (editor.DoModal() != IDOK)
        return;
    // The trip flying this profile takes its new speeds and flows at once.
    CEntireRouteList* trip = m_profiles.GetTrip();
    if (trip && trip->GetAircraft() == profile) {
        // The winds are handed back unchanged; the call is there for the trip to take up the
        // edited figures. The profile's address is the same as before, so AnnounceTripAircraft
        // would see no change, and the notice is sent directly.
        trip->SetWinds(trip->GetWinds());
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    }
    FillList();
    UpdateButtons();
}

void CAircraftListDlg::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0 || AfxMessageBox(kDeleteQuestion, MB_YESNO) != IDYES)
        return;
    const CAircraft* before = m_profiles.GetTrip() ? m_profiles.GetTrip()->GetAircraft() : nullptr;
    // Copied as a string now, because the profile may be gone when the message needs its path.
    const std::string path = m_profiles.GetList().GetAircraft(row)->GetFilePath();
    // A failure is reported but does not return: the list is refilled either way and shows what
    // the store then holds.
    if (!m_profiles.Delete(row))
        AfxMessageBox(kDeleteFailed + path, MB_ICONWARNING);
    FillList();
    UpdateButtons();
    AnnounceTripAircraft(before);
}

void CAircraftListDlg::OnOpen()
{
    CWinApp* app = CWinApp::GetApp();
    SFileDialogRequest request;
    request.filter = kFilter;
    request.folder = JoinPath(m_strDocumentsFolder, "Aircraft");
    std::string path;
    if (!app || !app->GetFileDialog().GetOpenFileName(request, path))
        return;
    if (!m_profiles.AddFromFile(path)) {
        AfxMessageBox(kNotCompatible, MB_ICONWARNING);
        return;
    }
    FillList();
}

void CAircraftListDlg::AnnounceTripAircraft(const CAircraft* before) const
{
    const CEntireRouteList* trip = m_profiles.GetTrip();
    // Equal addresses mean that the trip kept its aircraft, and no notice is sent.
    if (!trip || trip->GetAircraft() == before)
        return;
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
}
