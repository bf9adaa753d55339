/*
 * Shows the traffic receiver's port and the drawing choices, and writes them back to the traffic
 * preferences. LoadValues builds m_ports, the list that gives the port box's indexes their
 * meaning, and ApplyValues turns the selected index back into a name through that same list, so a
 * load must come before an apply. The status text and the port's lock show the state at the last
 * load and do not follow the receiver afterwards.
 */
#include "PrefsTrafficDlg.h"

#include "ComSettings.h"
#include "SerialPortCombos.h"
#include "SerialPortLists.h"
#include "TrafficPrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// Both references are kept and must outlive the page; the callbacks in services are asked again at
// every load.
CPrefsTrafficDlg::CPrefsTrafficDlg(CTrafficPrefs& traffic, const SPrefsServices& services, QWidget* parent)
    : CPrefsPage(parent), m_traffic(traffic), m_services(services),
      m_pPort(MakeDropList(this, kPortId, {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"})),
      m_pShadowing(MakeDropList(this, kShadowingId, {"Composite", "Minimal", "Moderate", "Significant"})),
      m_pInverse(new QCheckBox(QStringLiteral("Inverse Colors on InFlight display"), this)),
      m_pSimple(new QCheckBox(QStringLiteral("Simple Text Display on Maps (Altitude Only)"), this)),
      m_pStatus(new QLabel(this))
{
    m_pInverse->setObjectName(QString::number(kInverseId));
    m_pSimple->setObjectName(QString::number(kSimpleId));
    m_pStatus->setObjectName(QString::number(kStatusId));
    auto* receiver = new QGroupBox(QStringLiteral("Traffic Receiver"), this);
    auto* receiverForm = new QFormLayout(receiver);
    receiverForm->addRow(QStringLiteral("Com Port:"), m_pPort);
    receiverForm->addRow(QStringLiteral("Airframe Shadowing:"), m_pShadowing);
    auto* drawing = new QGroupBox(QStringLiteral("Drawing Preferences"), this);
    auto* drawingRows = new QVBoxLayout(drawing);
    drawingRows->addWidget(m_pInverse);
    drawingRows->addWidget(m_pSimple);
    auto* status = new QGroupBox(QStringLiteral("Status"), this);
    (new QVBoxLayout(status))->addWidget(m_pStatus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(receiver);
    layout->addWidget(drawing);
    layout->addWidget(status);
    layout->addStretch();
}

void CPrefsTrafficDlg::LoadValues()
{
    const std::string stored = m_traffic.GetComSettings().portName;
    // Without a serialPorts callback the list of found ports is empty, and the stored port is
    // passed along either way. The result is kept because the box's index is looked up in it again
    // on OK.
    m_ports = CSerialPortLists::WithStoredPort(
        m_services.serialPorts ? m_services.serialPorts() : std::vector<std::string>(), stored);
    FillPortList(*m_pPort, m_ports);
    m_pPort->setCurrentIndex(CSerialPortLists::IndexOfPort(m_ports, stored));
    m_pShadowing->setCurrentIndex(m_traffic.GetAirframeShadowing());
    m_pInverse->setChecked(m_traffic.GetInverseColors() != 0);
    m_pSimple->setChecked(m_traffic.GetSimpleDisplay() != 0);
    // A callback that is not set counts as not running, which leaves the port open to change.
    const bool running = m_services.trafficRunning && m_services.trafficRunning();
    m_pStatus->setText(running ? QStringLiteral("Connected") : QStringLiteral("NOT CONNECTED"));
    // A disabled box keeps its selection, so ApplyValues still writes the port shown here while
    // the receiver runs.
    m_pPort->setEnabled(!running);
}

bool CPrefsTrafficDlg::ApplyValues()
{
    // Only the port name comes from the page. The speed and framing set below are fixed and
    // replace whatever was stored for them.
    SComSettings serial;
    serial.portName = CSerialPortLists::PortFromIndex(m_ports, m_pPort->currentIndex());
    serial.baudRate = kReceiverBaud;
    serial.byteSize = 8;
    serial.parity = 0;
    serial.stopBits = 0;
    m_traffic.SetComSettings(serial);
    // The choice is stored as its index in the list, so the order of the texts given in the
    // constructor is part of the stored setting.
    m_traffic.SetAirframeShadowing(m_pShadowing->currentIndex());
    m_traffic.SetInverseColors(m_pInverse->isChecked() ? 1 : 0);
    m_traffic.SetSimpleDisplay(m_pSimple->isChecked() ? 1 : 0);
    return true;
}

void CPrefsTrafficDlg::ResetToDefaults()
{
    m_traffic.SetDefaults();
    // SetDefaults changes the preferences only; the load brings the controls into line with them.
    LoadValues();
}
