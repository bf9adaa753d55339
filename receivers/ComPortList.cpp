/*
 * Builds a list of serial ports by scanning a device folder once, in the constructor. Ports found
 * through the serial/by-id links go in first, then the plug-in families, then those ttyS nodes
 * that can be opened. A port name already listed is skipped, so this order decides which friendly
 * name and usb flag a port keeps. Each entry is allocated in Append and given up in
 * DropUnopenablePorts or through DeleteAll in the destructor.
 */
#include "ComPortList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Beyond any real port number; keeps the number parse from overflowing.
constexpr size_t kMaxPortDigits = 6;

// Splits ttyUSB12 into its family ttyUSB and number 12; false for a name
// that is not a family followed by digits.
bool SplitNodeName(const std::string& name, std::string& family, unsigned long& number)
{
    const size_t digits = name.find_first_of("0123456789");
    // A leading digit leaves no family, and the length limit keeps std::stoul from throwing:
    // ttyS1234567 has seven digits and is refused.
    if (digits == 0 || digits == std::string::npos || name.size() - digits > kMaxPortDigits)
        return false;
    // Digits may stand only at the end, so ttyS1a2 is not split.
    if (!std::all_of(name.begin() + static_cast<long>(digits), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    family = name.substr(0, digits);
    number = std::stoul(name.substr(digits));
    return true;
}

// ttyS2 before ttyS10; names without a number after those with one.
bool PortOrder(const std::string& a, const std::string& b)
{
    auto key = [](const std::string& name) {
        std::string family;
        unsigned long number = 0;
        const bool numbered = SplitNodeName(name, family, number);
        // False sorts before true, which puts numbered names first. ttyS2 and ttyS10 then compare
        // as 2 and 10 within one family, and the full name settles ttyS1 against ttyS01.
        return std::make_tuple(!numbered, numbered ? family : name, number, name);
    };
    return key(a) < key(b);
}

bool IsCharacterDevice(const fs::path& path)
{
    // With the error code a node that vanishes during the scan gives false instead of an
    // exception. Symbolic links are followed.
    std::error_code error;
    return fs::is_character_file(fs::status(path, error));
}

// Both paths lead to the same device node (the library's equivalence test
// does not compare device nodes).
bool IsSameNode(const fs::path& a, const fs::path& b)
{
    struct stat statA {};
    struct stat statB {};
    // stat follows links, so a link and its target give the same device and inode pair; a failed
    // stat counts as different.
    return ::stat(a.c_str(), &statA) == 0 && ::stat(b.c_str(), &statB) == 0
        && statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino;
}

bool CanOpen(const std::string& devicePath)
{
    // O_NONBLOCK keeps the open from waiting for a carrier signal, and O_NOCTTY keeps the port
    // from becoming the program's controlling terminal.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The device nodes of one family (ttyS, ttyUSB, rfcomm...) in port order.
std::vector<std::string> NodesOf(const std::string& folder, const std::string& wanted)
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder gives an empty list, and a read error ends the scan with the names found so
    // far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::string family;
        unsigned long number = 0;
        if (SplitNodeName(name, family, number) && family == wanted && IsCharacterDevice(it->path()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), PortOrder);
    return names;
}

// "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0" reads as
// "Prolific Technology Inc. USB-Serial Controller (ttyUSB0)": the bus and
// interface parts dropped, underscores back to spaces.
std::string FriendlyNameOfLink(const std::string& linkName, const std::string& portName)
{
    std::string text = linkName;
    const size_t bus = text.find('-');
    if (bus != std::string::npos)
        text.erase(0, bus + 1);
    // Searched from the end, after the bus part is gone, so hyphens inside the product name such
    // as USB-Serial survive.
    const size_t iface = text.rfind("-if");
    if (iface != std::string::npos && iface > 0)
        text.erase(iface);
    std::replace(text.begin(), text.end(), '_', ' ');
    // A link named just "usb-" has nothing left after the cut and shows its whole name.
    if (text.empty())
        text = linkName;
    return text + " (" + portName + ")";
}

} // namespace

CComPortList::CComPortList(bool testOpen, const std::string& deviceFolder) : m_deviceFolder(deviceFolder)
{
    std::error_code error;
    // Without the folder the list stays empty and m_error tells why.
    if (!fs::is_directory(m_deviceFolder, error)) {
        m_error = "Unable to find " + m_deviceFolder;
        return;
    }
    AddNamedLinks();
    AddPlugInPorts();
    AddOpenableSerialPorts();
    if (testOpen)
        DropUnopenablePorts();
    for (int i = 0; i < GetSize(); ++i)
        if (GetPort(i)->friendlyName.empty())
            GetPort(i)->friendlyName = GetPort(i)->portName;
}

CComPortList::~CComPortList()
{
    DeleteAll();
}

void CComPortList::AddNamedLinks()
{
    struct SLink { std::string port, link; };
    std::vector<SLink> links;
    std::error_code error;
    const fs::path byId = fs::path(m_deviceFolder) / "serial" / "by-id";
    for (fs::directory_iterator it(byId, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        // Only the last part of the target counts: ../../ttyUSB0 gives ttyUSB0. An entry that is
        // not a link sets linkError and is skipped.
        const std::string port = fs::read_symlink(it->path(), linkError).filename().string();
        if (linkError || port.empty() || port == "." || port == "..")
            continue;
        // Only links that lead to a device node of this folder name a port.
        const fs::path node = fs::path(m_deviceFolder) / port;
        // The target's folder was dropped above, so a link to a node of the same name elsewhere
        // must be ruled out here.
        if (IsCharacterDevice(node) && IsSameNode(it->path(), node))
            links.push_back({port, it->path().filename().string()});
    }
    // Directory order is unspecified; sorting makes the alphabetically first link name a port that
    // has several.
    std::sort(links.begin(), links.end(), [](const SLink& a, const SLink& b) {
        return a.port == b.port ? a.link < b.link : PortOrder(a.port, b.port);
    });
    for (const SLink& link : links)
        if (!Contains(link.port))
            Append(link.port, FriendlyNameOfLink(link.link, link.port), link.link.rfind("usb-", 0) == 0);
}

void CComPortList::AddPlugInPorts()
{
    for (const char* family : {"ttyUSB", "ttyACM", "rfcomm", "ttyAMA"})
        for (const std::string& port : NodesOf(m_deviceFolder, family))
            AppendUnknown(port);
}

void CComPortList::AddOpenableSerialPorts()
{
    // These nodes are tried even when testOpen is false. A port already listed from a link is not
    // opened here.
    for (const std::string& port : NodesOf(m_deviceFolder, "ttyS"))
        if (!Contains(port) && CanOpen(GetDevicePath(port, m_deviceFolder)))
            AppendUnknown(port);
}

void CComPortList::DropUnopenablePorts()
{
    // Runs from the end so that a removal does not shift entries still to be visited.
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (!CanOpen(GetPort(i)->devicePath)) {
            delete GetPort(i);
            RemoveAt(i);
        }
    }
}

// Does not look for duplicates itself; callers check Contains first.
void CComPortList::Append(const std::string& portName, const std::string& friendlyName, bool usb)
{
    auto* port = new SComPortInfo;
    port->devicePath = GetDevicePath(portName, m_deviceFolder);
    port->portName = portName;
    port->friendlyName = friendlyName;
    port->usb = usb;
    Add(port);
}

void CComPortList::AppendUnknown(const std::string& portName)
{
    if (!Contains(portName))
        Append(portName, "Unknown or Virtual Port (" + portName + ")", false);
}

bool CComPortList::Contains(const std::string& portName) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetPort(i)->portName == portName)
            return true;
    return false;
}

std::string CComPortList::GetDevicePath(const std::string& portName, const std::string& deviceFolder)
{
    if (!portName.empty() && portName[0] == '/')
        return portName;
    std::string family;
    unsigned long number = 0;
    // COM numbers start at 1 and ttyS at 0, so COM3 becomes ttyS2. COM0 fails the test, which
    // keeps the unsigned subtraction from wrapping, and is taken as a plain node name.
    if (SplitNodeName(portName, family, number) && family == "COM" && number >= 1)
        return deviceFolder + "/ttyS" + std::to_string(number - 1);
    return deviceFolder + "/" + portName;
}
