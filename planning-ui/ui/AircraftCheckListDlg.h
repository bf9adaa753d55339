#pragma once
// "Check Lists": the profile's named check lists on the left and the items of
// the chosen one on the right, each side with New, Edit, Delete and the four
// moves (Top, Up, Down, Bottom).

#include "AircraftEditorPage.h"

#include <string>

class CCoreList;
class QListWidget;

class CAircraftCheckListDlg : public CAircraftEditorPage {
public:
    static constexpr UINT kTemplateId = 230;
    static constexpr int kListsId = 1353;
    static constexpr int kItemsId = 1352;
    static constexpr const char* kDeleteListQuestion = "Are you sure you wish to delete this list?";
    static constexpr const char* kDeleteItemQuestion = "Are you sure you wish to delete this item?";

    // What each button of either side does.
    enum class EAction { New, Edit, Delete, Top, Up, Down, Bottom };

    CAircraftCheckListDlg(CAircraft* workingCopy, QWidget* parent);

    void InitPage() override;
    void FillLists();
    // The items of the list picked, the item at the row picked (-1: none).
    void FillItems(int itemRow);
    void UpdateButtons();
    void OnNewList();
    void OnEditList();
    void OnDeleteList();
    void OnNewItem();
    void OnEditItem();
    void OnDeleteItem();
    // Moves the chosen list (item) to the line to, clamped to the list.
    void MoveList(int to);
    void MoveItem(int to);

private:
    // One side's buttons, and what one of them does.
    void AddButtons(bool lists);
    void Run(bool lists, EAction action);
    // The text dialog under a caption; false when cancelled.
    bool AskText(unsigned caption, std::string& text);
    static int SelectedRow(const QListWidget* box);
    // The chosen check list's items, null without a chosen list.
    CCoreList* SelectedItems() const;

    QListWidget* m_pLists;
    QListWidget* m_pItems;
};
