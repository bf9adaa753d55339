/*
 * Parents and shows a pane at a provisional size that layout replaces.
 */
#include "SplitBaseWnd.h"

void CSplitBaseWnd::Create(QWidget* parent, UINT id)
{
    setParent(parent);
    setObjectName(QStringLiteral("InsideSplitWnd"));
    m_nId = id;
    setGeometry(0, 0, 100, 100);
    show();
}
