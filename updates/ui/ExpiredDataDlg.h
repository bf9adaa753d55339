#pragma once
// Tells that navigation data are expired or missing. "View" answers IDOK
// (the caller brings up the Updater), "Use Expired Data" IDCANCEL.
// "Update from Internet" checks the maker's server, queues every download
// the manager offers and answers IDCANCEL; without a connection it says so
// and stays open.

#include "Dialog.h"

class CSubscriptionMngr;
class QPlainTextEdit;

class CExpiredDataDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 208;
    static constexpr int kTextId = 1478;
    static constexpr int kUpdateButtonId = 1480;
    static constexpr const char* kNoConnection =
        "Quazel can not detect an Internet connetion.  Please check your connection and try again.";
    static constexpr const char* kNoConnectionCaption = "No Internet Connection";

    // manager: queues the downloads; may be null while it is still being made.
    explicit CExpiredDataDlg(CSubscriptionMngr* manager, QWidget* parent = nullptr);

    void OnUpdateFromInternet();

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* event) override;

private:
    CSubscriptionMngr* m_pManager;
    QPlainTextEdit* m_pText;
};
