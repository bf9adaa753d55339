#pragma once
// "GPS Satellite View": for each of the twelve slots a box with the
// satellite's number, checked when it is used, and a bar of its signal
// strength, beside the sky plot. Close only hides the window.

#include "AppNotifyReceiver.h"
#include "ReceiverSource.h"

#include <QDialog>

#include <array>

class CRegistryProfile;
class CSatlliteViewWnd;
class QCheckBox;
class QProgressBar;

class CSatlliteViewDlg : public QDialog, public CAppNotifyReceiver {
public:
    static constexpr int kTemplateId = 228;

    CSatlliteViewDlg(SReceiverSource source, CRegistryProfile* profile, QWidget* parent = nullptr);
    ~CSatlliteViewDlg() override;

    // A new fix with an active receiver fills the boxes and bars; every
    // notification reaches the sky plot.
    int OnAppNotify(int code, void* data) override;

    CSatlliteViewWnd* GetSkyPlot() const { return m_pSkyPlot; }
    QCheckBox* GetBox(int slot) const { return m_boxes[static_cast<std::size_t>(slot)]; }
    QProgressBar* GetBar(int slot) const { return m_bars[static_cast<std::size_t>(slot)]; }
    // Close and Escape only hide the window and clear its setting.
    void reject() override;

private:
    SReceiverSource m_source;
    CRegistryProfile* m_pProfile;
    CSatlliteViewWnd* m_pSkyPlot = nullptr;
    std::array<QCheckBox*, kSatelliteSlots> m_boxes{};
    std::array<QProgressBar*, kSatelliteSlots> m_bars{};
};
