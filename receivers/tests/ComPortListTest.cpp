/*
 * Checks how serial ports are found in a device folder and how port names from the settings become
 * device paths. The fixture fills a scratch folder with links to pseudo-terminals and holds their
 * descriptors open until the test ends. A test then builds a CComPortList over that folder, copies
 * its entries into plain structs and compares the whole list, order included. The last test needs
 * no folder and checks name mapping and default settings.
 */
#include "ComPortList.h"
#include "ComSettings.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A stand-in device folder whose port nodes are links to pseudo-terminals,
// which are real character devices: one that opens, or one whose slave was
// never unlocked and refuses every open.
class ComPortListTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        fs::create_directories(root / "serial" / "by-id");
    }

    void TearDown() override
    {
        // The descriptors stay open until here because a pseudo-terminal's node goes away with its
        // master, which would leave the links dangling in mid-test.
        for (int fd : m_fds)
            close(fd);
        ScratchFolderTest::TearDown();
    }

    // openpty() writes the slave's path into name, and the link gives it the wanted port name. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void OpenablePort(const std::string& port)
    {
        int master = -1, slave = -1;
        char name[128];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        m_fds.insert(m_fds.end(), {master, slave});
        fs::create_symlink(name, root / port);
    }

    void LockedPort(const std::string& port)
    {
        // Without unlockpt() the slave's node exists as a character device, but on Linux opening
        // it fails.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        // Stored before the next ASSERT can return, so TearDown closes it in either case.
        m_fds.push_back(master);
        ASSERT_EQ(grantpt(master), 0);
        fs::create_symlink(ptsname(master), root / port);
    }

    // The target is stored unchecked, so it may dangle. A relative one resolves from by-id:
    // "../../ttyUSB0" leads to root/ttyUSB0.
    void NamedLink(const std::string& link, const std::string& target)
    {
        fs::create_symlink(target, root / "serial" / "by-id" / link);
    }

    std::string Path(const std::string& port) const { return At(port); }

    // A USB adapter and a PCI card with names, a plugged-in modem that will
    // not open, on-board ports of which one opens, and things that are not
    // ports at all.
    void BuildMachine()
    {
        OpenablePort("ttyUSB0");
        // The expected name drops "usb-" and "-if00-port0" and turns underscores into spaces, but
        // keeps the hyphen inside "USB-Serial".
        NamedLink("usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0", "../../ttyUSB0");
        OpenablePort("ttyS0");
        NamedLink("pci-Quad_Serial_Card-if00", "../../ttyS0");
        // Two links that must add no entry: one leads to a device that is not a port here, the
        // other to a ttyUSB7 that is never created.
        NamedLink("usb-Elsewhere-if00", "/dev/null");
        NamedLink("usb-Gone-if00", "../../ttyUSB7");
        LockedPort("ttyACM0");
        LockedPort("ttyS1");
        OpenablePort("ttyS10");
        OpenablePort("ttyS2");
        // Port-like names on a directory and a plain file, then real devices whose names do not
        // end in a number; all four must be left out.
        fs::create_directory(root / "ttyS3");
        WriteWholeFile(root / "ttyS4", "not a device");
        OpenablePort("ttySX");
        OpenablePort("ttyprintk");
    }

    struct SPort {
        std::string portName, friendlyName, devicePath;
        bool usb;
        // Compares all four members, so a vector comparison checks the fields as well as the
        // order.
        bool operator==(const SPort&) const = default;
    };
    friend void PrintTo(const SPort& p, std::ostream* os)
    {
        *os << p.portName << " | " << p.friendlyName << " | " << p.devicePath << " | " << p.usb;
    }

    static std::vector<SPort> Ports(const CComPortList& list)
    {
        std::vector<SPort> ports;
        for (int i = 0; i < list.GetSize(); ++i) {
            const SComPortInfo* p = list.GetPort(i);
            ports.push_back({p->portName, p->friendlyName, p->devicePath, p->usb});
        }
        return ports;
    }

    std::vector<int> m_fds;
};

// ttyS1 is missing because it does not open, while ttyACM0 is listed although it does not open
// either. ttyS2 comes before ttyS10, so numbers are compared as numbers, not as text.
TEST_F(ComPortListTest, ListsNamedThenPluggedInThenOpenablePorts)
{
    BuildMachine();
    const CComPortList list(false, root.string());
    EXPECT_EQ(list.GetError(), "");
    const std::vector<SPort> expected = {
        {"ttyS0", "Quad Serial Card (ttyS0)", Path("ttyS0"), false},
        {"ttyUSB0", "Prolific Technology Inc. USB-Serial Controller (ttyUSB0)", Path("ttyUSB0"), true},
        {"ttyACM0", "Unknown or Virtual Port (ttyACM0)", Path("ttyACM0"), false},
        {"ttyS2", "Unknown or Virtual Port (ttyS2)", Path("ttyS2"), false},
        {"ttyS10", "Unknown or Virtual Port (ttyS10)", Path("ttyS10"), false},
    };
    EXPECT_EQ(Ports(list), expected);
}

TEST_F(ComPortListTest, ListsBluetoothLinksAndBoardUarts)
{
    // A Bluetooth GPS bound to rfcomm0, and the UART a GPS board sits on.
    OpenablePort("rfcomm0");
    OpenablePort("ttyAMA0");
    // No by-id link is made here, so even a ttyUSB port gets the general name and a false usb
    // flag.
    OpenablePort("ttyUSB0");
    const CComPortList list(false, root.string());
    const std::vector<SPort> expected = {
        {"ttyUSB0", "Unknown or Virtual Port (ttyUSB0)", Path("ttyUSB0"), false},
        {"rfcomm0", "Unknown or Virtual Port (rfcomm0)", Path("rfcomm0"), false},
        {"ttyAMA0", "Unknown or Virtual Port (ttyAMA0)", Path("ttyAMA0"), false},
    };
    EXPECT_EQ(Ports(list), expected);
}

TEST_F(ComPortListTest, TestOpenDropsPortsThatDoNotOpen)
{
    BuildMachine();
    // With true, the plugged-in ttyACM0 must open too and drops out; the other four keep their
    // order.
    const CComPortList list(true, root.string());
    std::vector<std::string> names;
    for (const SPort& port : Ports(list))
        names.push_back(port.portName);
    EXPECT_EQ(names, (std::vector<std::string>{"ttyS0", "ttyUSB0", "ttyS2", "ttyS10"}));
}

TEST_F(ComPortListTest, UnreadableFolderIsReportedAndListsNothing)
{
    const std::string missing = At("missing");
    const CComPortList list(false, missing);
    EXPECT_EQ(list.GetError(), "Unable to find " + missing);
    EXPECT_EQ(list.GetSize(), 0);

    // A machine without serial ports, or without named links, is no error.
    fs::remove_all(root / "serial");
    const CComPortList empty(true, root.string());
    EXPECT_EQ(empty.GetError(), "");
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST(ComPortDevicePath, MapsSettingsNamesToDevices)
{
    struct Case { const char* port; const char* path; };
    // COMn becomes ttyS(n-1), so COM12 gives ttyS11. COM0 has no such counterpart and is kept as a
    // plain name under /dev, and an absolute path passes unchanged.
    const Case cases[] = {
        {"ttyUSB0", "/dev/ttyUSB0"},
        {"COM1", "/dev/ttyS0"},
        {"COM12", "/dev/ttyS11"},
        {"COM0", "/dev/COM0"},
        {"/dev/pts/4", "/dev/pts/4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CComPortList::GetDevicePath(c.port), c.path) << c.port;
    EXPECT_EQ(CComPortList::GetDevicePath("COM2", "/tmp/dev"), "/tmp/dev/ttyS1");

    // The preferences' defaults.
    const SComSettings settings;
    // By the mapping above, this default opens /dev/ttyS0.
    EXPECT_EQ(settings.portName, "COM1");
    EXPECT_EQ(settings.baudRate, 4800);
    EXPECT_EQ(settings.byteSize, 8);
    EXPECT_EQ(settings.parity, 0);
    EXPECT_EQ(settings.stopBits, 0);
}

} // namespace
