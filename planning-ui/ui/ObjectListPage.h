#pragma once
// An editor page that lists the objects of one of the profile's lists (the
// loading stations, the envelope corners) with Add, Edit and Delete; an
// object is added or changed through its own small dialog.

#include "AircraftEditorPage.h"

#include <QString>

class CCoreList;
class CObject;
class QListWidget;
class QPushButton;
class QVBoxLayout;

class CObjectListPage : public CAircraftEditorPage {
public:
    static constexpr int kAddId = 1006;
    static constexpr int kEditId = 1009;
    static constexpr int kDeleteId = 1115;

    CObjectListPage(UINT templateId, int listId, CAircraft* workingCopy, QWidget* parent);

    void InitPage() override;
    void FillList();
    void UpdateButtons();
    void OnAdd();
    void OnEdit();
    void OnDelete();

protected:
    virtual CCoreList& List() const = 0;
    virtual QString LineText(CObject* object) const = 0;
    virtual CObject* NewObject() const = 0;
    // Shows the object's dialog on it: IDOK when it was changed.
    virtual int EditObject(CObject* object) = 0;
    // What the page shows beside the list after every fill.
    virtual void OnFilled() {}

    // The column right of the list and buttons, for what the page draws.
    QVBoxLayout* SideColumn() const { return m_pSide; }

private:
    int SelectedRow() const;
    void Select(int row);

    QListWidget* m_pList;
    QPushButton* m_pEdit;
    QPushButton* m_pDelete;
    QVBoxLayout* m_pSide;
};
