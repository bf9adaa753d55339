#pragma once
// The serial-port drop-down lists of the GPS and traffic pages, and the
// conversions between a list position and the value the serial settings
// record keeps. A stored value no list shows selects the list's default.

#include <string>
#include <vector>

class CSerialPortLists {
public:
    // The baud rate list, slowest first.
    static const std::vector<int>& BaudRates();

    // An index outside the list gives 4800.
    static int BaudFromIndex(int index);
    // A rate not in the list selects 4800.
    static int IndexOfBaud(int baud);
    static int DataBitsFromIndex(int index);
    static int IndexOfDataBits(int dataBits);
    // The list reads "Even", "Odd", "None", "Mark", "Space"; the record keeps
    // 0 none, 1 odd, 2 even, 3 mark, 4 space.
    static int ParityFromIndex(int index);
    static int IndexOfParity(int parity);
    // The list reads "1", "1.5", "2"; the record keeps 0, 1, 2.
    static int StopBitsFromIndex(int index);
    static int IndexOfStopBits(int stopBits);
    // The port at the index; empty outside the list.
    static std::string PortFromIndex(const std::vector<std::string>& ports, int index);
    // The first port of the name; 0 when none has it.
    static int IndexOfPort(const std::vector<std::string>& ports, const std::string& name);
    // The ports found, or "COM1" to "COM6" when none is, and after them the
    // stored port when it is not among them (a receiver unplugged for now):
    // the list keeps offering it, so OK never trades it for another.
    static std::vector<std::string> WithStoredPort(std::vector<std::string> found, const std::string& stored);
};
