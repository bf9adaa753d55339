#pragma once
// The end-user agreement: its text from the program's services folder, with
// "Agree" (and "Do not show this again") offered only once the pilot has
// scrolled to the end of the text. Agree keeps whether it shows at the next
// start ("License"/"ShowIt").

#include "Dialog.h"

#include <memory>
#include <string>

class CWindowTimers;
class QCheckBox;
class QPlainTextEdit;

class CLicenseDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 206;
    static constexpr int kTextId = 1003;
    static constexpr int kDoNotShowId = 1470;
    static constexpr UINT kScrollTimerId = 1001;
    static constexpr UINT kScrollCheckMs = 100;
    static constexpr const char* kFile = "Services\\Quazel\\EndUserLicense.txt";

    // servicesFolder ends with a separator.
    explicit CLicenseDlg(const std::string& servicesFolder, QWidget* parent = nullptr);
    ~CLicenseDlg() override;

    // Offers Agree once the text has been read to its end; public so a
    // test can run it at once.
    void CheckScrolledToEnd();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_strServicesFolder;
    QPlainTextEdit* m_pText;
    QCheckBox* m_pDoNotShow;
    std::unique_ptr<CWindowTimers> m_pTimers;
};
