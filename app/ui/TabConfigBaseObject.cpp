/*
 * Passes events to a tab's panel while it exists and deletes the panel with the tab.
 */
#include "TabConfigBaseObject.h"

#include "SplitWnd.h"

CTabConfigBaseObject::~CTabConfigBaseObject()
{
    DestroyPanel();
}

void CTabConfigBaseObject::OnAppNotify(int code, void* data)
{
    if (m_pSplitWnd)
        m_pSplitWnd->NotifyPanes(code, data);
}

void CTabConfigBaseObject::DestroyPanel()
{
    delete m_pSplitWnd.data();
    m_pSplitWnd = nullptr;
}
