/*
 * Edits the position source, the simulation values and the serial settings held in a CGPSPrefs
 * object. LoadValues copies them into the controls and ApplyValues writes them back once both
 * number boxes pass ReadBox. Drop-down rows are translated to and from stored values by
 * CSerialPortLists, and m_ports must stay in step with the port list for that to work.
 * UpdateControls decides what can be edited from the chosen device and from whether a receiver is
 * active. The preferences and services are held by reference and must outlive the page.
 */
#include "MovingMapConfigDlg.h"

#include "ComSettings.h"
#include "GPSPrefs.h"
#include "SerialPortCombos.h"
#include "SerialPortLists.h"
#include "WinApp.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* MakeNumberBox(QWidget* parent, int id)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::number(id));
    // Permits digits only, which rules out a minus sign, but still lets through an empty box or a
    // number that is too large; ReadBox deals with those.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
    return box;
}

std::vector<const char*> BaudTexts()
{
    // Static because the returned pointers refer into these strings, which must still exist after
    // the function returns. The texts follow the order of BaudRates, so that a row can be
    // translated back into a rate.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const int baud : CSerialPortLists::BaudRates())
            all.push_back(std::to_string(baud));
        return all;
    }();
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    return pointers;
}

} // namespace

// The port names given here are placeholders, replaced when LoadValues fills the list from
// m_ports. No stored values are read yet, so LoadValues has to run before the page is applied.
CMovingMapConfigDlg::CMovingMapConfigDlg(CGPSPrefs& gps, const SPrefsServices& services, QWidget* parent)
    : CPrefsPage(parent), m_gps(gps), m_services(services),
      m_pDevice(MakeDropList(this, kDeviceId,
                             {"Simulate Route List", "NMEA 0183 Protocol (Serial/USB)", "Garmin Serial Protocol",
                              "Garmin USB Protocol", "Garmin Simple Text Protocol", "Simulate Track List"})),
      m_pProfile(new QRadioButton(QStringLiteral("Aircraft Profile"), this)),
      m_pCustomSpeed(new QRadioButton(QStringLiteral("Custom Speed"), this)), m_pSpeed(MakeNumberBox(this, kSpeedId)),
      m_pMultiplier(MakeNumberBox(this, kMultiplierId)),
      m_pPort(MakeDropList(this, kPortId, {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"})),
      m_pBaud(MakeDropList(this, kBaudId, BaudTexts())), m_pDataBits(MakeDropList(this, kDataBitsId, {"5", "6", "7", "8"})),
      m_pParity(MakeDropList(this, kParityId, {"Even", "Odd", "None", "Mark", "Space"})),
      m_pStopBits(MakeDropList(this, kStopBitsId, {"1", "1.5", "2"})), m_pStatus(new QLabel(this))
{
    m_pProfile->setObjectName(QString::number(kProfileId));
    m_pCustomSpeed->setObjectName(QString::number(kCustomSpeedId));
    m_pStatus->setObjectName(QString::number(kStatusId));

    auto* simulation = new QGroupBox(QStringLiteral("Simulation Settings:"), this);
    auto* simulationForm = new QFormLayout(simulation);
    simulationForm->addRow(m_pProfile);
    simulationForm->addRow(m_pCustomSpeed, m_pSpeed);
    simulationForm->addRow(QStringLiteral("Track File Multiplier"), m_pMultiplier);
    auto* serial = new QGroupBox(QStringLiteral("Serial Port Settings:"), this);
    auto* serialForm = new QFormLayout(serial);
    serialForm->addRow(QStringLiteral("Com Port:"), m_pPort);
    serialForm->addRow(QStringLiteral("Baud Rate:"), m_pBaud);
    serialForm->addRow(QStringLiteral("Data Bits:"), m_pDataBits);
    serialForm->addRow(QStringLiteral("Parity:"), m_pParity);
    serialForm->addRow(QStringLiteral("Stop Bits:"), m_pStopBits);
    auto* status = new QGroupBox(QStringLiteral("Status"), this);
    (new QVBoxLayout(status))->addWidget(m_pStatus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pDevice);
    layout->addWidget(simulation);
    layout->addWidget(serial);
    layout->addWidget(status);
    layout->addStretch();

    // The activated and clicked signals come from the user's actions, not from setCurrentIndex or
    // setChecked. LoadValues can therefore select the stored device without OnDeviceChanged
    // replacing the stored serial settings with the usual ones.
    connect(m_pDevice, &QComboBox::activated, this, [this] { OnDeviceChanged(); });
    connect(m_pProfile, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(m_pCustomSpeed, &QRadioButton::clicked, this, [this] { UpdateControls(); });
}

bool CMovingMapConfigDlg::ReceiverActive() const
{
    // With no callback supplied, the receiver counts as inactive and the controls stay unlocked.
    return m_services.gpsActive && m_services.gpsActive();
}

void CMovingMapConfigDlg::LoadValues()
{
    const SComSettings serial = m_gps.GetComSettings();
    // The stored port is passed in along with the detected ones so that it can be selected even
    // when its device is unplugged. Without a port callback the detected list is empty.
    m_ports = CSerialPortLists::WithStoredPort(
        m_services.serialPorts ? m_services.serialPorts() : std::vector<std::string>(), serial.portName);
    FillPortList(*m_pPort, m_ports);
    // The rows of the device list are the stored data source values, in the order of the Device
    // enum, so reordering the captions would change the meaning of saved settings.
    m_pDevice->setCurrentIndex(m_gps.GetDataSource());
    (m_gps.GetSimCustom() ? m_pCustomSpeed : m_pProfile)->setChecked(true);
    m_pSpeed->setText(QString::number(m_gps.GetSimSpeedKt()));
    m_pMultiplier->setText(QString::number(m_gps.GetSimTrackMultiplier()));
    m_pPort->setCurrentIndex(CSerialPortLists::IndexOfPort(m_ports, serial.portName));
    m_pBaud->setCurrentIndex(CSerialPortLists::IndexOfBaud(serial.baudRate));
    m_pDataBits->setCurrentIndex(CSerialPortLists::IndexOfDataBits(serial.byteSize));
    m_pParity->setCurrentIndex(CSerialPortLists::IndexOfParity(serial.parity));
    m_pStopBits->setCurrentIndex(CSerialPortLists::IndexOfStopBits(serial.stopBits));
    // Needed explicitly, because setting the controls from code does not trigger the handlers that
    // would call it.
    UpdateControls();
}

void CMovingMapConfigDlg::OnDeviceChanged()
{
    // Garmin's own serial protocol talks at 9600 baud; NMEA receivers at 4800.
    const bool garminSerial = m_pDevice->currentIndex() == kGarminSerial;
    // The arguments here and below are stored setting values, not rows; the IndexOf functions find
    // the matching row.
    m_pBaud->setCurrentIndex(CSerialPortLists::IndexOfBaud(garminSerial ? 9600 : 4800));
    m_pDataBits->setCurrentIndex(CSerialPortLists::IndexOfDataBits(8));
    m_pParity->setCurrentIndex(CSerialPortLists::IndexOfParity(0));
    m_pStopBits->setCurrentIndex(CSerialPortLists::IndexOfStopBits(0));
    UpdateControls();
}

// Call this after any change of device or speed choice. For example, with the track simulation
// chosen and no receiver active, only the multiplier and the device list are enabled; with an
// active receiver everything set here is disabled, the device list included.
void CMovingMapConfigDlg::UpdateControls()
{
    const bool idle = !ReceiverActive();
    const int device = m_pDevice->currentIndex();
    const bool serial = device == kNmea || device == kGarminSerial || device == kGarminText;
    m_pProfile->setEnabled(device == kSimulateRoute && idle);
    m_pCustomSpeed->setEnabled(device == kSimulateRoute && idle);
    // The speed box needs three conditions at once: route simulation, the custom speed option, and
    // no active receiver.
    m_pSpeed->setEnabled(device == kSimulateRoute && m_pCustomSpeed->isChecked() && idle);
    m_pMultiplier->setEnabled(device == kSimulateTrack && idle);
    for (QWidget* list : {m_pPort, m_pBaud, m_pDataBits, m_pParity, m_pStopBits})
        list->setEnabled(serial && idle);
    m_pDevice->setEnabled(idle);
    m_pStatus->setText(idle ? QStringLiteral("NOT CONNECTED") : QStringLiteral("Connected"));
}

bool CMovingMapConfigDlg::ReadBox(QLineEdit* box, int minimum, int maximum, const char* rangeMessage, int& value)
{
    // Only a number the pilot can still correct may hold the dialog open; a
    // locked box keeps the stored value.
    bool read = false;
    // toInt reports failure for an empty box and for a number too big for an int, so both are
    // handled like a value out of range.
    const int typed = box->text().toInt(&read);
    if (read && typed >= minimum && typed <= maximum) {
        value = typed;
        return true;
    }
    // For example, an empty multiplier box while NMEA is chosen is disabled, so value keeps what
    // the caller put in it and applying goes on. A valid number in a disabled box has already been
    // accepted above.
    if (!box->isEnabled())
        return true;
    AfxMessageBox(rangeMessage, MB_ICONWARNING);
    box->setFocus();
    box->selectAll();
    return false;
}

bool CMovingMapConfigDlg::ApplyValues()
{
    // Start from the stored numbers, since ReadBox leaves its output alone when a locked box holds
    // nothing usable.
    int speedKt = m_gps.GetSimSpeedKt();
    int multiplier = m_gps.GetSimTrackMultiplier();
    // Both boxes are checked before the first setter runs, so a refused number leaves the
    // preferences untouched. The second box is not read if the first fails, which limits the pilot
    // to one warning at a time.
    if (!ReadBox(m_pSpeed, 0, kMaxSpeedKt, kSpeedRange, speedKt) ||
        !ReadBox(m_pMultiplier, 1, kMaxMultiplier, kMultiplierRange, multiplier))
        return false;
    m_gps.SetDataSource(m_pDevice->currentIndex());
    m_gps.SetSimCustom(m_pCustomSpeed->isChecked() ? 1 : 0);
    m_gps.SetSimSpeedKt(speedKt);
    m_gps.SetSimTrackMultiplier(multiplier);
    // Begins with the stored settings so that fields without a control on this page keep their
    // values.
    SComSettings serial = m_gps.GetComSettings();
    // Must use the same m_ports that filled the drop-down, as the row has meaning only within that
    // list.
    serial.portName = CSerialPortLists::PortFromIndex(m_ports, m_pPort->currentIndex());
    serial.baudRate = CSerialPortLists::BaudFromIndex(m_pBaud->currentIndex());
    serial.byteSize = static_cast<std::uint8_t>(CSerialPortLists::DataBitsFromIndex(m_pDataBits->currentIndex()));
    serial.parity = static_cast<std::uint8_t>(CSerialPortLists::ParityFromIndex(m_pParity->currentIndex()));
    serial.stopBits = static_cast<std::uint8_t>(CSerialPortLists::StopBitsFromIndex(m_pStopBits->currentIndex()));
    m_gps.SetComSettings(serial);
    return true;
}

// The defaults go into the preferences at once rather than on the next ApplyValues, and LoadValues
// then shows them.
void CMovingMapConfigDlg::ResetToDefaults()
{
    m_gps.SetDefaults();
    LoadValues();
}
