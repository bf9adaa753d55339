#pragma once
// "View Script": writes the main view's view script. The play list shows
// one row per item; its buttons add, edit, delete and move items, and the
// script's own make a new script, open one, save it or close it. The dialog
// takes the view's script over and gives back the one it holds at the end
// (none after Cancel).

#include "Dialog.h"

#include <memory>
#include <string>

class CListCtrlEx;
class CViewScriptList;

class CViewScriptDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 284;
    static constexpr int kListId = 1419;
    static constexpr int kTopId = 1421;
    static constexpr int kUpId = 1422;
    static constexpr int kDownId = 1423;
    static constexpr int kBottomId = 1424;
    static constexpr int kNewItemId = 1093;
    static constexpr int kEditId = 1002;
    static constexpr int kDeleteId = 1429;
    static constexpr int kNewScriptId = 1428;
    static constexpr int kOpenId = 1425;
    static constexpr int kSaveId = 1426;
    static constexpr int kCloseId = 1427;
    static constexpr const char* kCaption = "View Script";

    // script may be null; documentsFolder ends with a separator.
    CViewScriptDlg(std::unique_ptr<CViewScriptList> script, std::string documentsFolder, QWidget* parent = nullptr);
    ~CViewScriptDlg() override;

    // The script held now; the caller takes it once the dialog has ended.
    std::unique_ptr<CViewScriptList> TakeScript() { return std::move(m_pScript); }
    const CViewScriptList* GetScript() const { return m_pScript.get(); }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    QWidget* AddButton(const char* text, int id, void (CViewScriptDlg::*handler)());
    void Refill();
    void EnableButtons();
    int Selection() const;
    // Asks to save a changed script first; Yes saves it.
    void OfferSave();
    std::string ScriptFolder() const { return m_strDocuments + "ViewScript\\"; }

    void OnNewScript();
    void OnOpen();
    void OnSave();
    void OnCloseScript();
    void OnNewItem();
    void OnEdit();
    void OnDelete();
    void OnTop();
    void OnUp();
    void OnDown();
    void OnBottom();
    // The selected item's index, or -1 after telling the pilot to select one.
    int SelectedOrTell();
    void MoveSelected(int to);
    void Changed();

    std::unique_ptr<CViewScriptList> m_pScript;
    std::string m_strDocuments;
    bool m_bModified = false;
    CListCtrlEx* m_pList;
};
