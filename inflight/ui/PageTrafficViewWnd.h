#pragma once
// The in-flight traffic page: the traffic display with, when the tile asks
// for them, buttons to connect or disconnect the traffic receiver and to
// open the traffic preferences.

#include "TileDialog.h"

class CButtonEx;
class CTrafficViewWnd;

class CPageTrafficViewWnd : public CTileDialog {
public:
    enum { kConnect = 5101, kPreferences = 5102 };
    static constexpr int kButtonBar = 80;
    // The traffic page of the preferences dialog.
    static constexpr int kPreferencesPage = 14;

    // With buttons 1 the page lays out its two buttons.
    CPageTrafficViewWnd(int buttons, QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    void RecalcLayout() override;
    void OnCommand(int id);

    CTrafficViewWnd* GetView() const { return m_pView; }
    CButtonEx* GetConnectButton() const { return m_pConnect; }
    CButtonEx* GetPreferencesButton() const { return m_pPreferences; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateConnectCaption();

    int m_buttons;
    CTrafficViewWnd* m_pView;
    CButtonEx* m_pConnect;
    CButtonEx* m_pPreferences;
};
