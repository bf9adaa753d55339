#pragma once
// The account form: name, address, phone, e-mail and password, each typed
// twice where a slip would lock the user out, and the newsletter choice.
// Submitting a changed form creates the account on the server, on a worker:
// the form stays alive while it waits, and going back gives the request up.
// Only a created account reaches the record; a refusal is shown and the form
// stays open.

#include "Dialog.h"
#include "DialogWait.h"
#include "UserInfo.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;

class CUserInfoDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 332;
    static constexpr int kFirstNameId = 1229;
    static constexpr int kLastNameId = 1230;
    static constexpr int kCompanyId = 1233;
    static constexpr int kAddressId = 1231;
    static constexpr int kCityId = 1191;
    static constexpr int kStateId = 1192;
    static constexpr int kZipId = 1193;
    static constexpr int kPhoneId = 1235;
    static constexpr int kEmailId = 1232;
    static constexpr int kEmailConfirmId = 1002;
    static constexpr int kPasswordId = 1003;
    static constexpr int kPasswordConfirmId = 1119;
    static constexpr int kNewsletterId = 1227;
    static constexpr int kSubmitId = 1483;

    // Sends the new account to the server, on a worker: it must own all it
    // uses, and give up soon after stop turns true.
    using Creator = std::function<CUserInfo::SCreateResult(const CUserInfo& account, const std::atomic<bool>& stop)>;

    CUserInfoDlg(CUserInfo& record, int mode, Creator create, QWidget* parent = nullptr);

    bool WasSubmitted() const { return m_bSubmitted; }
    // What the pilot typed at an earlier step of the set-up, shown in place
    // of the record; set before the dialog opens.
    void SetTyped(const CUserInfo& typed) { m_typed = typed; }
    // The fields and the newsletter choice as they stand in the form.
    void TakeTyped(CUserInfo& typed) const;
    QLineEdit* Field(int id) const;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    struct SField {
        int id;
        const char* label;
        std::string CUserInfo::*value;
    };
    enum class ESubmit { kRefused, kUnchanged, kSending };

    void UpdateButtons();
    // Checks the form, showing the first fault; false when it may not go.
    bool CheckForm();
    // Checks and sends the form. Unchanged: nothing to send; Sending: the
    // dialog ends when the server has created the account.
    ESubmit Submit();
    void OnCreated(const CUserInfo& account, const CUserInfo::SCreateResult& result);
    bool FormDiffers() const;
    std::string Trimmed(int id) const;

    CUserInfo& m_record;
    const int m_nMode;
    Creator m_create;
    std::optional<CUserInfo> m_typed;
    bool m_bSubmitted = false;
    std::vector<std::pair<SField, QLineEdit*>> m_fields;
    QLineEdit* m_pEmailConfirm = nullptr;
    QLineEdit* m_pPasswordConfirm = nullptr;
    QCheckBox* m_pNewsletter = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pSubmit = nullptr;
    CDialogWait m_wait;
};
