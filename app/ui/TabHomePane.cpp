/*
 * Fills a list with feed titles during construction, one row per item, so a row number also
 * indexes the stored items.
 */
#include "TabHomePane.h"

#include "QtText.h"
#include "ServerBase.h"

#include <QKeyEvent>
#include <QListWidget>

CTabHomePane::CTabHomePane(UINT templateId, QWidget* parent) : CSplitDialog(templateId, parent)
{
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(kListId));
    // Nothing is fetched while the server's address is unset.
    if (IsServerBaseSet())
        m_items = DownloadFeed(theServerBase);
    for (const SFeedItem& item : m_items)
        m_pList->addItem(ToQString(item.title));
}

void CTabHomePane::keyPressEvent(QKeyEvent* event)
{
    // Escape is dropped without being ignored, so Qt takes it as handled and passes it neither to
    // the base class nor to the parent.
    if (event->key() != Qt::Key_Escape)
        CSplitDialog::keyPressEvent(event);
}

void CTabHomePane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    m_pList->setGeometry(0, 0, kListWidthPx, height());
}
