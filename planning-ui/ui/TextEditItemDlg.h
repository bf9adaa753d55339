#pragma once
// The one-line text entry of the check-list page: a list's name or an item's
// text, under the caption the page chooses.

#include "Dialog.h"

#include <string>

class QLineEdit;

class CTextEditItemDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 231;
    static constexpr int kTextId = 1002;
    // Captions by string id.
    static constexpr UINT kNewListCaption = 407;
    static constexpr UINT kEditListCaption = 408;
    static constexpr UINT kNewItemCaption = 409;
    static constexpr UINT kEditItemCaption = 410;

    explicit CTextEditItemDlg(QWidget* parent = nullptr);

    void SetCaptionId(UINT id) { m_nCaptionId = id; }
    void SetText(const std::string& text) { m_strText = text; }
    const std::string& GetText() const { return m_strText; }

    // The caption of a string id; empty for an unknown one.
    static const char* CaptionText(UINT id);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    UINT m_nCaptionId = 0;
    std::string m_strText;
    QLineEdit* m_pEdit;
};
