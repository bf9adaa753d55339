/*
 * Shows the satellite slots as a table of check boxes and strength bars beside a sky plot. The
 * constructor builds one box and one bar per slot, blank at first, and each position notification
 * refills them from the source before passing on to the plot. The plot has its own copy of the
 * source and reads the slots itself. Closing hides the window and clears its show setting; the
 * place is saved when the window is destroyed.
 */
#include "SatlliteViewDlg.h"

#include "NotifyCodes.h"
#include "ReceiverViewWindow.h"
#include "SatlliteViewWnd.h"
#include "SavedPosition.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr const char* kSatViewLeftKey = "SatView-Left";
constexpr const char* kSatViewTopKey = "SatView-Top";
// Indexed by slot. The numbers are not consecutive, so they need a table, while the bars count up
// from a first number.
constexpr int kBoxIds[kSatelliteSlots] = {1350, 1351, 1352, 1353, 1354, 1356, 1357, 1358, 1359, 1345, 1346, 1347};
constexpr int kFirstBarId = 1324;
constexpr QRect kSkyPlotRect{210, 25, 300, 300};

// Used both for the blank start and for a slot that has lost its satellite, so the two look alike.
void Clear(QCheckBox* box, QProgressBar* bar)
{
    box->setText(QString());
    box->setChecked(false);
    box->setEnabled(false);
    bar->setValue(0);
    bar->setEnabled(false);
}

} // namespace

CSatlliteViewDlg::CSatlliteViewDlg(SReceiverSource source, CRegistryProfile* profile, QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_pProfile(profile)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle("GPS Satellite View");
    LetTheProgramEndWithTheViewOpen(*this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Sat", this), 0, 0);
    grid->addWidget(new QLabel("Lock", this), 0, 1);
    grid->addWidget(new QLabel("Strength", this), 0, 2);
    for (int slot = 0; slot < kSatelliteSlots; ++slot) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::number(kBoxIds[slot]));
        box->setAttribute(Qt::WA_TransparentForMouseEvents);   // it shows the receiver's lock
        auto* bar = new QProgressBar(this);
        bar->setObjectName(QString::number(kFirstBarId + slot));
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        Clear(box, bar);
        // Row 0 holds the headings, so slot 0 is on row 1. The box spans two columns, putting its
        // tick and number under both "Sat" and "Lock".
        grid->addWidget(box, slot + 1, 0, 1, 2);
        grid->addWidget(bar, slot + 1, 2);
        m_boxes[static_cast<std::size_t>(slot)] = box;
        m_bars[static_cast<std::size_t>(slot)] = bar;
    }
    auto* close = new QPushButton("&Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(close, kSatelliteSlots + 1, 2, Qt::AlignRight);
    // The plot is not in the layout; this empty column of 310 pixels keeps room for it.
    grid->setColumnMinimumWidth(3, kSkyPlotRect.width() + 10);
    setLayout(grid);

    m_pSkyPlot = new CSatlliteViewWnd(m_source, this);
    // Placed by hand, so the plot keeps this size and position when the dialog is resized.
    m_pSkyPlot->setGeometry(kSkyPlotRect);
    // QRect::right() is left + width - 1, here 509, so the dialog is 529 wide; bottom() is 324,
    // which makes it 384 high.
    resize(kSkyPlotRect.right() + 20, kSkyPlotRect.bottom() + 60);
    RestorePosition(*this, m_pProfile, kSatViewLeftKey, kSatViewTopKey);
}

CSatlliteViewDlg::~CSatlliteViewDlg()
{
    SavePosition(*this, m_pProfile, kSatViewLeftKey, kSatViewTopKey);
}

int CSatlliteViewDlg::OnAppNotify(int code, void* data)
{
    // With an inactive receiver the table is left as it was, showing the last readings.
    if (code == NOTIFY_GPS_POSITION && m_source.IsActive()) {
        for (int slot = 0; slot < kSatelliteSlots; ++slot) {
            const SSatelliteInfo satellite = m_source.Satellite(slot);
            QCheckBox* box = GetBox(slot);
            QProgressBar* bar = GetBar(slot);
            if (satellite.prn == 0) {
                Clear(box, bar);
                continue;
            }
            box->setText(QString::number(satellite.prn));
            box->setChecked(satellite.used);
            box->setEnabled(true);
            // QProgressBar ignores a value outside its range, so without the clamp a strength of
            // 120 would leave the old bar standing.
            bar->setValue(std::clamp(satellite.snr, 0, 100));
            bar->setEnabled(true);
        }
    }
    // Passed on whatever the code or the receiver's state; the plot checks the code itself.
    return m_pSkyPlot->OnAppNotify(code, data);
}

void CSatlliteViewDlg::reject()
{
    // The setting is cleared only here, so destroying the window with the program leaves it as it
    // was.
    if (m_source.setShowSatView)
        m_source.setShowSatView(false);
    hide();
}
