#pragma once
// The "Quazel" page of an airport's information: the maker's airport page in
// the web engine. While the server address is not set it stays blank and
// contacts nothing.

#include <QWidget>

#include <string>

class CWaypoint;
class QWebEngineView;

class CInfoInternetDlg : public QWidget {
public:
    static constexpr int kTemplateId = 181;
    static constexpr int kBrowserId = 1016;

    explicit CInfoInternetDlg(QWidget* parent);

    // Not owned. Set before Navigate.
    void SetWaypoint(const CWaypoint* point) { m_pWaypoint = point; }
    // Opens the airport's page; the address, empty while no server is set.
    std::string Navigate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const CWaypoint* m_pWaypoint = nullptr;
    QWebEngineView* m_pBrowser = nullptr;
};
