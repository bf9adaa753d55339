/*
 * Shows an airport's web page in a browser that Navigate creates to fill the widget. The point
 * must be set first; without one, or without a server base, no browser exists and Navigate returns
 * an empty address.
 */
#include "InfoInternetDlg.h"

#include "ServerBase.h"
#include "Waypoint.h"
#include "WaypointFacts.h"

#include <QUrl>
#include <QWebEngineView>

CInfoInternetDlg::CInfoInternetDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kTemplateId));
}

std::string CInfoInternetDlg::Navigate()
{
    if (!m_pWaypoint || !IsServerBaseSet())
        return {};
    const std::string address = AirportInfoPageAddress(theServerBase, m_pWaypoint->GetIdent());
    m_pBrowser = new QWebEngineView(this);
    m_pBrowser->setObjectName(QString::number(kBrowserId));
    m_pBrowser->setGeometry(rect());
    m_pBrowser->show();
    m_pBrowser->load(QUrl(QString::fromStdString(address)));
    return address;
}

void CInfoInternetDlg::resizeEvent(QResizeEvent*)
{
    // Resize events can come before Navigate has made a browser.
    if (m_pBrowser)
        m_pBrowser->setGeometry(rect());
}
