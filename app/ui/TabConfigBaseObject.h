#pragma once
// One page tab of the main view: which panel it shows, its caption and icon,
// and the panel itself once the tab was first shown. Subclasses supply the
// panel kinds.

#include "CoreObject.h"
#include "SplitWnd.h"

#include <QPointer>

#include <string>

class CEntireRouteList;
class CPendingList;
class QWidget;

class CTabConfigBaseObject : public CCoreObject {
public:
    CTabConfigBaseObject() = default;
    ~CTabConfigBaseObject() override;
    CTabConfigBaseObject(const CTabConfigBaseObject&) = delete;
    CTabConfigBaseObject& operator=(const CTabConfigBaseObject&) = delete;

    // Makes the panel as a child of parent and hands it the trip and the
    // pending list.
    virtual void CreatePanel(QWidget* parent, CEntireRouteList* route, CPendingList* pending) = 0;
    // Sets the panel kind with its caption and icon.
    virtual void SetPanelId(int id) = 0;
    // Passes the event to the panel's panes once the panel exists.
    virtual void OnAppNotify(int code, void* data);

    int GetPanelId() const { return m_nPanelId; }
    const std::string& GetCaption() const { return m_strCaption; }
    const std::string& GetIconName() const { return m_strIconName; }
    // The panel; null until it is created (and after it was destroyed).
    CSplitWnd* GetSplitWnd() const { return m_pSplitWnd; }
    bool IsCreated() const { return m_nCreated != 0; }
    // The split position a new panel gets.
    int GetSplitPosition() const { return m_nSplitPosition; }
    void SetSplitPosition(int position) { m_nSplitPosition = position; }
    // Destroys the panel's window and the panel.
    void DestroyPanel();

protected:
    int m_nPanelId = -1;
    QPointer<CSplitWnd> m_pSplitWnd;
    std::string m_strIconName;
    std::string m_strCaption;
    int m_nSplitPosition = 160;
    int m_nCreated = 0;
};
