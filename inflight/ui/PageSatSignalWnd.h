#pragma once
// The in-flight GPS page: the satellites' signal bars with buttons to
// connect or disconnect the GPS receiver and, sharing one place, to
// configure it (while disconnected) or to watch its raw data (while
// connected).

#include "TileDialog.h"

class CButtonEx;
class CRawDataViewDlg;
class CSatlliteSignalWnd;

class CPageSatSignalWnd : public CTileDialog {
public:
    enum { kConnect = 5001, kConfigure = 5002, kRawData = 5003 };
    // The GPS page of the preferences dialog.
    static constexpr int kPreferencesPage = 6;

    explicit CPageSatSignalWnd(QWidget* parent);
    ~CPageSatSignalWnd() override;

    void OnAppNotify(int code, void* data) override;
    // The buttons follow the receiver's state.
    void RecalcLayout() override;
    void OnCommand(int id);

    CButtonEx* GetButton(int id) const;
    CSatlliteSignalWnd* GetSignalWnd() const { return m_pSignal; }
    CRawDataViewDlg* GetRawDataDlg() const { return m_pRawData; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Layout();

    CButtonEx* m_pConnect;
    CButtonEx* m_pConfigure;
    CButtonEx* m_pRawDataButton;
    CSatlliteSignalWnd* m_pSignal;
    CRawDataViewDlg* m_pRawData;
};
