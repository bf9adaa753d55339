#pragma once
// The account choice: use an existing account (e-mail and password, looked
// up on the server), create a new one, have the password sent, or skip.
// The server is asked on a worker: while it answers the dialog stays alive,
// and skipping or closing it gives the request up, the record untouched.

#include "Dialog.h"
#include "DialogWait.h"
#include "UserInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CUserInfo;
class QLineEdit;

class CKeyStartupDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 331;
    static constexpr int kEmailId = 1005;
    static constexpr int kPasswordId = 1003;
    static constexpr int kUseExistingId = 1008;
    static constexpr int kCreateNewId = 1007;
    static constexpr int kTextId = 1002;
    static constexpr int kForgotPasswordId = 1481;
    static constexpr int kShortestPassword = 4;

    // serverBase: the maker's script server, ending with "/". save keeps the
    // record once it is verified.
    CKeyStartupDlg(CUserInfo& record, int mode, std::string serverBase, std::function<void()> save,
                   QWidget* parent = nullptr);

    void UpdateButtons();
    // What the pilot typed at an earlier step of the set-up, shown in place
    // of the record's address and password; set before the dialog opens.
    void SetTyped(const CUserInfo& typed) { m_typed = typed; }
    // The address and password as they stand in the dialog.
    void TakeTyped(CUserInfo& typed) const;
    // Left because the typed account was verified (the record now holds it).
    bool WasVerified() const { return m_bVerified; }

protected:
    void OnInitDialog() override;
    void OnCancel() override;

private:
    void OnUseExisting();
    void OnLookedUp(const CUserInfo& lookedUp, const std::string& failure);
    void OnForgotPassword();
    // What may not change while the server is asked.
    std::vector<QWidget*> HeldWhileWaiting() const;

    CUserInfo& m_record;
    const int m_nMode;
    const std::string m_strServerBase;
    std::function<void()> m_save;
    std::optional<CUserInfo> m_typed;
    bool m_bVerified = false;
    QLineEdit* m_pEmail;
    QLineEdit* m_pPassword;
    QPushButton* m_pUseExisting;
    QPushButton* m_pCreateNew;
    QPushButton* m_pSkip;
    QPushButton* m_pForgot;
    CDialogWait m_wait;
};
