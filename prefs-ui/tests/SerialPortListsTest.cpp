// The GPS and traffic pages' serial lists against the serial settings record.

#include "SerialPortLists.h"

#include <gtest/gtest.h>

namespace {

// Three tables run the conversions in both directions, with numbers inside and outside each list.
// One number is fed to all the conversions at once, so a row of a table shows how differently each
// reads it. The last test looks up ports by position and by name, including duplicates and an
// empty list.
TEST(SerialPortLists, ListPositionsToStoredValues)
{
    struct Case { int index; int baud; int dataBits; int parity; int stopBits; };
    // Each list falls back on its own default once the index leaves it: index 3 is still 2400 baud
    // and parity 3, but already past the stop bits, which give 0. Index 12 is the last baud rate,
    // and 13 is back at 4800.
    const Case cases[] = {{-1, 4800, 8, 0, 0},  {0, 110, 5, 2, 0},     {1, 300, 6, 1, 1},    {2, 1200, 7, 0, 2},
                          {3, 2400, 8, 3, 0},   {4, 4800, 8, 4, 0},    {5, 9600, 8, 0, 0},   {12, 921600, 8, 0, 0},
                          {13, 4800, 8, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CSerialPortLists::BaudFromIndex(c.index), c.baud) << c.index;
        EXPECT_EQ(CSerialPortLists::DataBitsFromIndex(c.index), c.dataBits) << c.index;
        EXPECT_EQ(CSerialPortLists::ParityFromIndex(c.index), c.parity) << c.index;
        EXPECT_EQ(CSerialPortLists::StopBitsFromIndex(c.index), c.stopBits) << c.index;
    }
}

TEST(SerialPortLists, StoredValuesToListPositions)
{
    struct Case { int value; int baudIndex; int dataBitsIndex; int parityIndex; int stopBitsIndex; };
    // Each column reads its own field from the value: 5 is a data-bit count
    // but no baud rate, 2 a parity and a stop-bit count.
    const Case cases[] = {{0, 4, 3, 2, 0},     {1, 4, 3, 1, 1},    {2, 4, 3, 0, 2},    {3, 4, 3, 3, 0},
                          {4, 4, 3, 4, 0},     {5, 4, 0, 2, 0},    {7, 4, 2, 2, 0},    {8, 4, 3, 2, 0},
                          {110, 0, 3, 2, 0},   {4800, 4, 3, 2, 0}, {9600, 5, 3, 2, 0}, {921600, 12, 3, 2, 0},
                          {14400, 4, 3, 2, 0}, {-1, 4, 3, 2, 0}};
    // For 7, only the data bits match, at position 2 (7 - 5); baud goes to 4, parity to 2 ("None")
    // and stop bits to 0.
    for (const Case& c : cases) {
        EXPECT_EQ(CSerialPortLists::IndexOfBaud(c.value), c.baudIndex) << c.value;
        EXPECT_EQ(CSerialPortLists::IndexOfDataBits(c.value), c.dataBitsIndex) << c.value;
        EXPECT_EQ(CSerialPortLists::IndexOfParity(c.value), c.parityIndex) << c.value;
        EXPECT_EQ(CSerialPortLists::IndexOfStopBits(c.value), c.stopBitsIndex) << c.value;
    }
}

TEST(SerialPortLists, PortsByPositionAndName)
{
    // The repeated name shows that a lookup by name returns the first match, position 1.
    const std::vector<std::string> ports = {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB0"};
    EXPECT_EQ(CSerialPortLists::PortFromIndex(ports, 1), "/dev/ttyUSB0");
    EXPECT_EQ(CSerialPortLists::PortFromIndex(ports, 3), "");
    EXPECT_EQ(CSerialPortLists::PortFromIndex(ports, -1), "");
    EXPECT_EQ(CSerialPortLists::IndexOfPort(ports, "/dev/ttyUSB0"), 1);
    EXPECT_EQ(CSerialPortLists::IndexOfPort(ports, "COM1"), 0);
    // With no ports the result is still 0, so 0 does not prove that the port was found.
    EXPECT_EQ(CSerialPortLists::IndexOfPort({}, "COM1"), 0);
}

} // namespace
