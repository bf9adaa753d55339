#pragma once
// Tells that navigation data are expired or missing. "View" answers IDOK
// (the caller brings up the Updater), "Use Expired Data" IDCANCEL.
// "Update from Internet" checks the maker's server, queues every download
// the manager offers and answers IDCANCEL; without a connection, or without
// a server address, it says which and stays open. "Update from Disk" takes
// what the update disk (or a folder the pilot points to) holds of the data
// to update and answers IDCANCEL; with nothing taken it stays open.

#include "Dialog.h"

class CSubscriptionMngr;
class QPlainTextEdit;

class CExpiredDataDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 208;
    static constexpr int kTextId = 1478;
    static constexpr int kUpdateButtonId = 1480;
    static constexpr int kDiskButtonId = 1481;
    static constexpr const char* kNoConnection =
        "Quazel can not detect an Internet connetion.  Please check your connection and try again.";
    static constexpr const char* kNoConnectionCaption = "No Internet Connection";
    // While no server address is set there is nothing to ask, whatever the connection.
    static constexpr const char* kNoServer =
        "The data updates come from the maker's server, and no server address is set in the program's settings.";
    static constexpr const char* kNoServerCaption = "Update from Internet";

    // manager: queues the downloads; may be null while it is still being made.
    explicit CExpiredDataDlg(CSubscriptionMngr* manager, QWidget* parent = nullptr);

    void OnUpdateFromInternet();
    void OnUpdateFromDisk();

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* event) override;

private:
    CSubscriptionMngr* m_pManager;
    QPlainTextEdit* m_pText;
};
