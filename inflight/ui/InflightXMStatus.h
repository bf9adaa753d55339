#pragma once
// The weather status list of the cockpit: for each satellite-weather product
// the UTC time of the newest one received, with the present time and the
// time of the newest product of any kind at the top. Updated every minute
// and whenever a product arrives; a product never received shows no time.

#include <QWidget>

class CInflightListCtrl;
class QTimer;

class CInflightXMStatus : public QWidget {
public:
    static constexpr int kListId = 2001;
    static constexpr int kTimeColumnWidth = 150;
    static constexpr int kRefreshMs = 60000;

    explicit CInflightXMStatus(QWidget* parent);

    void OnAppNotify(int code, void* data);
    // Writes the times of the products the store holds now.
    void Refresh();

    CInflightListCtrl* GetList() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CInflightListCtrl* m_pList;
    QTimer* m_pTimer;
};
