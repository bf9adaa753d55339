/*
 * Forwards application events to the tab list, answering 0 without one.
 */
#include "QzView.h"

#include "TabConfigList.h"

CQzView::CQzView(QWidget* parent) : QWidget(parent)
{
}

int CQzView::OnAppNotify(int code, void* data)
{
    return m_pTabList ? m_pTabList->OnAppNotify(code, data) : 0;
}
