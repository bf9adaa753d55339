#include "SerialPortLists.h"

#include <algorithm>

namespace {

constexpr int kDefaultBaudIndex = 4;

// List position to record value for parity; the record value's position is
// found by searching it.
constexpr int kParityOfIndex[] = {2, 1, 0, 3, 4};

} // namespace

const std::vector<int>& CSerialPortLists::BaudRates()
{
    static const std::vector<int> kRates = {110,   300,   1200,   2400,   4800,   9600,  19200,
                                            38400, 57600, 115200, 230400, 460800, 921600};
    return kRates;
}

int CSerialPortLists::BaudFromIndex(int index)
{
    const std::vector<int>& rates = BaudRates();
    return index >= 0 && index < static_cast<int>(rates.size()) ? rates[index] : rates[kDefaultBaudIndex];
}

int CSerialPortLists::IndexOfBaud(int baud)
{
    const std::vector<int>& rates = BaudRates();
    const auto found = std::find(rates.begin(), rates.end(), baud);
    return found == rates.end() ? kDefaultBaudIndex : static_cast<int>(found - rates.begin());
}

int CSerialPortLists::DataBitsFromIndex(int index)
{
    return index >= 0 && index <= 2 ? index + 5 : 8;
}

int CSerialPortLists::IndexOfDataBits(int dataBits)
{
    return dataBits >= 5 && dataBits <= 7 ? dataBits - 5 : 3;
}

int CSerialPortLists::ParityFromIndex(int index)
{
    return index >= 0 && index < 5 ? kParityOfIndex[index] : 0;
}

int CSerialPortLists::IndexOfParity(int parity)
{
    const auto found = std::find(std::begin(kParityOfIndex), std::end(kParityOfIndex), parity);
    // Any value the record does not know shows as "None".
    return found == std::end(kParityOfIndex) ? 2 : static_cast<int>(found - std::begin(kParityOfIndex));
}

int CSerialPortLists::StopBitsFromIndex(int index)
{
    return index == 1 || index == 2 ? index : 0;
}

int CSerialPortLists::IndexOfStopBits(int stopBits)
{
    return StopBitsFromIndex(stopBits);
}

std::string CSerialPortLists::PortFromIndex(const std::vector<std::string>& ports, int index)
{
    return index >= 0 && index < static_cast<int>(ports.size()) ? ports[index] : std::string();
}

int CSerialPortLists::IndexOfPort(const std::vector<std::string>& ports, const std::string& name)
{
    const auto found = std::find(ports.begin(), ports.end(), name);
    return found == ports.end() ? 0 : static_cast<int>(found - ports.begin());
}

std::vector<std::string> CSerialPortLists::WithStoredPort(std::vector<std::string> found, const std::string& stored)
{
    // With nothing found, the first six serial ports by their usual names
    // (ttyS0 to ttyS5), so that whichever is chosen is kept; the settings
    // read COM1 where nothing is stored, so the stored port alone would
    // leave that one to choose.
    if (found.empty())
        found = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"};
    if (!stored.empty() && std::find(found.begin(), found.end(), stored) == found.end())
        found.push_back(stored);
    return found;
}
