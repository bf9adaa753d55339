#include "MachineID.h"

#include "TrimBlanks.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Values = std::vector<std::optional<std::string>>;

// /proc files of very large machines stay well below this.
constexpr std::size_t MaxFactFileBytes = 4 * 1024 * 1024;

// root joined with an absolute path of the machine.
std::string Under(const std::string& root, const std::string& path)
{
    std::string head = root;
    while (!head.empty() && head.back() == '/')
        head.pop_back();
    return head + (path.empty() || path.front() != '/' ? "/" : "") + path;
}

// The file's text (its first MaxFactFileBytes), or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Kernel files report no size, so read in chunks up to the cap.
    std::string text;
    char chunk[64 * 1024];
    while (text.size() < MaxFactFileBytes) {
        in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, MaxFactFileBytes - text.size())));
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (!in)
            break;
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A single-line file's text, trimmed; nothing when missing or empty.
std::optional<std::string> ReadValue(const std::string& path)
{
    const std::optional<std::string> text = ReadText(path);
    const std::string value = text ? TrimBlanks(text->substr(0, text->find('\n'))) : std::string();
    return value.empty() ? std::nullopt : std::optional(value);
}

std::string Join(const Values& values)
{
    if (std::none_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }))
        return CMachineID::kUnknown;
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i)
        joined += (i ? ", " : "") + values[i].value_or("");
    return joined;
}

template <class Item, class Field>
std::string JoinField(const std::vector<Item>& items, Field field)
{
    Values values;
    for (const Item& item : items)
        values.push_back(field(item));
    return Join(values);
}

// --- processors: /proc/cpuinfo, one block per logical processor ---

struct Package {
    std::string id;
    std::optional<std::string> name;
    std::optional<std::string> cores;
    int logical = 0;
};

std::vector<Package> ReadPackages(const std::string& root)
{
    std::vector<Package> packages;
    std::optional<std::string> text = ReadText(Under(root, "/proc/cpuinfo"));
    if (!text)
        return packages;

    struct Block {
        bool processor = false;
        std::string packageId;
        std::optional<std::string> name, cores;
    };
    auto addBlock = [&](const Block& block) {
        if (!block.processor)
            return;   // trailing machine-wide blocks of some architectures
        auto it = std::find_if(packages.begin(), packages.end(),
                               [&](const Package& p) { return p.id == block.packageId; });
        if (it == packages.end()) {
            packages.push_back({block.packageId, block.name, block.cores, 0});
            it = packages.end() - 1;
        }
        ++it->logical;
    };

    Block block;
    for (const std::string& line : Lines(*text)) {
        const std::size_t colon = line.find(':');
        if (TrimBlanks(line).empty()) {
            addBlock(block);
            block = Block();
            continue;
        }
        if (colon == std::string::npos)
            continue;
        const std::string key = TrimBlanks(line.substr(0, colon));
        const std::string value = TrimBlanks(line.substr(colon + 1));
        if (key == "processor")
            block.processor = true;
        else if (key == "physical id")
            block.packageId = value;
        else if (key == "model name" && !value.empty())
            block.name = value;
        else if (key == "cpu cores" && !value.empty())
            block.cores = value;
    }
    addBlock(block);
    return packages;
}

// --- graphics cards: /sys/class/drm ---

struct Card {
    std::optional<std::string> caption, memory, width, height, driverVersion;
};

std::optional<std::string> UeventValue(const std::string& uevent, const std::string& key)
{
    for (const std::string& line : Lines(uevent))
        if (line.rfind(key + "=", 0) == 0) {
            std::string value = TrimBlanks(line.substr(key.size() + 1));
            return value.empty() ? std::nullopt : std::optional(value);
        }
    return std::nullopt;
}

// "cardN" folders in number order, and every connector folder ("cardN-HDMI-A-1").
void ListDrm(const std::string& drm, std::vector<std::string>& cards, std::vector<std::string>& connectors)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(drm, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) != 0 || name.size() == 4)
            continue;
        const std::size_t digits = name.find_first_not_of("0123456789", 4);
        if (digits == std::string::npos)
            cards.push_back(name);
        else if (digits > 4 && name[digits] == '-')
            connectors.push_back(name);
    }
    auto byNumber = [](const std::string& a, const std::string& b) {
        return std::atoi(a.c_str() + 4) < std::atoi(b.c_str() + 4);
    };
    std::sort(cards.begin(), cards.end(), byNumber);
    std::sort(connectors.begin(), connectors.end());
}

std::vector<Card> ReadCards(const std::string& root)
{
    const std::string drm = Under(root, "/sys/class/drm");
    std::vector<std::string> cardNames, connectors;
    ListDrm(drm, cardNames, connectors);
    const std::optional<std::string> kernel = ReadValue(Under(root, "/proc/sys/kernel/osrelease"));

    std::vector<Card> cards;
    for (const std::string& cardName : cardNames) {
        const std::string device = drm + "/" + cardName + "/device";
        const std::string uevent = ReadText(device + "/uevent").value_or("");
        const std::optional<std::string> driver = UeventValue(uevent, "DRIVER");
        const std::optional<std::string> pciId = UeventValue(uevent, "PCI_ID");

        Card card;
        if (driver && pciId)
            card.caption = *driver + " [" + *pciId + "]";
        else
            card.caption = driver ? driver : pciId;
        card.memory = ReadValue(device + "/mem_info_vram_total");
        // In-tree drivers carry no version of their own: they are the kernel's.
        if (driver)
            card.driverVersion = ReadValue(Under(root, "/sys/module/" + *driver + "/version")).value_or(kernel.value_or(""));
        if (card.driverVersion && card.driverVersion->empty())
            card.driverVersion.reset();

        // The current mode of the first connected display: the first line of its modes.
        for (const std::string& connector : connectors) {
            if (connector.rfind(cardName + "-", 0) != 0 ||
                ReadValue(drm + "/" + connector + "/status").value_or("") != "connected")
                continue;
            const std::string mode = ReadValue(drm + "/" + connector + "/modes").value_or("");
            const std::size_t x = mode.find('x');
            if (x == std::string::npos || x == 0 || x + 1 == mode.size())
                continue;
            card.width = mode.substr(0, x);
            card.height = mode.substr(x + 1);
            break;
        }
        cards.push_back(card);
    }
    return cards;
}

// --- disks: /proc/mounts ---

struct Disk {
    std::string name;
    std::string fileSystem;
    std::optional<std::string> size, freeSpace;
};

// Mount table fields escape blanks and the like as "\ooo".
std::string Unescape(const std::string& field)
{
    auto octal = [&](std::size_t i) { return i < field.size() && field[i] >= '0' && field[i] <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsDisk(const std::string& device, const std::string& mountPoint, const std::string& fileSystem)
{
    if (fileSystem == "iso9660" || fileSystem == "udf" || fileSystem == "squashfs")
        return false;   // optical discs and packed images
    if (mountPoint == "/")
        return true;    // the system disk, whatever a container calls its device
    return device.rfind("/dev/", 0) == 0 && device.rfind("/dev/loop", 0) != 0 &&
           device.rfind("/dev/sr", 0) != 0;
}

std::vector<Disk> ReadDisks(const std::string& root)
{
    std::vector<Disk> disks;
    std::optional<std::string> text = ReadText(Under(root, "/proc/mounts"));
    if (!text)
        return disks;
    std::vector<std::string> devices;
    for (const std::string& line : Lines(*text)) {
        char device[4096], mountPoint[4096], fileSystem[256];
        if (std::sscanf(line.c_str(), "%4095s %4095s %255s", device, mountPoint, fileSystem) != 3)
            continue;
        const std::string name = Unescape(mountPoint);
        if (!IsDisk(device, name, fileSystem) ||
            std::find(devices.begin(), devices.end(), device) != devices.end())
            continue;   // a device mounted again elsewhere is the same disk
        devices.push_back(device);

        Disk disk{name, fileSystem, std::nullopt, std::nullopt};
        struct statvfs space;
        if (::statvfs(Under(root, name).c_str(), &space) == 0) {
            disk.size = std::to_string(static_cast<unsigned long long>(space.f_blocks) * space.f_frsize);
            disk.freeSpace = std::to_string(static_cast<unsigned long long>(space.f_bavail) * space.f_frsize);
        }
        disks.push_back(disk);
    }
    return disks;
}

// --- os-release: KEY=value lines, values quoted as in a shell ---

std::optional<std::string> OsReleaseValue(const std::string& text, const std::string& key)
{
    for (const std::string& line : Lines(text)) {
        if (line.rfind(key + "=", 0) != 0)
            continue;
        std::string raw = TrimBlanks(line.substr(key.size() + 1));
        std::string value;
        if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
            const bool escapes = raw.front() == '"';
            raw = raw.substr(1, raw.size() - 2);
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (escapes && raw[i] == '\\' && i + 1 < raw.size())
                    ++i;
                value += raw[i];
            }
        } else {
            value = raw;
        }
        return value.empty() ? std::nullopt : std::optional(value);
    }
    return std::nullopt;
}

} // namespace

const char* const CMachineID::kUnknown = "***UNKOWN***";

CMachineID::CMachineID(std::string rootFolder) : m_rootFolder(std::move(rootFolder)) {}

std::string CMachineID::ProcessorCores() const
{
    // Without a per-package core count every logical processor is taken for a core.
    return JoinField(ReadPackages(m_rootFolder),
                     [](const Package& p) { return p.cores ? p.cores : std::optional(std::to_string(p.logical)); });
}

std::string CMachineID::LogicalProcessors() const
{
    return JoinField(ReadPackages(m_rootFolder), [](const Package& p) { return std::optional(std::to_string(p.logical)); });
}

std::string CMachineID::ProcessorName() const
{
    return JoinField(ReadPackages(m_rootFolder), [](const Package& p) { return p.name; });
}

std::string CMachineID::MemoryCapacity() const
{
    Values values;
    for (const std::string& line : Lines(ReadText(Under(m_rootFolder, "/proc/meminfo")).value_or("")))
        if (line.rfind("MemTotal:", 0) == 0) {
            char* end = nullptr;
            const unsigned long long kiB = std::strtoull(line.c_str() + 9, &end, 10);
            if (end != line.c_str() + 9)
                values.push_back(std::to_string(kiB * 1024));
        }
    return Join(values);
}

std::string CMachineID::OSVersion() const
{
    return Join({ReadValue(Under(m_rootFolder, "/proc/sys/kernel/osrelease"))});
}

std::string CMachineID::OSName() const
{
    std::optional<std::string> text = ReadText(Under(m_rootFolder, "/etc/os-release"));
    if (!text)
        text = ReadText(Under(m_rootFolder, "/usr/lib/os-release"));
    std::optional<std::string> name = OsReleaseValue(text.value_or(""), "PRETTY_NAME");
    return Join({name ? name : OsReleaseValue(text.value_or(""), "NAME")});
}

std::string CMachineID::VideoMemory() const
{
    return JoinField(ReadCards(m_rootFolder), [](const Card& c) { return c.memory; });
}

std::string CMachineID::VideoCaption() const
{
    return JoinField(ReadCards(m_rootFolder), [](const Card& c) { return c.caption; });
}

std::string CMachineID::HorizontalResolution() const
{
    return JoinField(ReadCards(m_rootFolder), [](const Card& c) { return c.width; });
}

std::string CMachineID::VerticalResolution() const
{
    return JoinField(ReadCards(m_rootFolder), [](const Card& c) { return c.height; });
}

std::string CMachineID::VideoDriverVersion() const
{
    return JoinField(ReadCards(m_rootFolder), [](const Card& c) { return c.driverVersion; });
}

std::string CMachineID::DiskNames() const
{
    return JoinField(ReadDisks(m_rootFolder), [](const Disk& d) { return std::optional(d.name); });
}

std::string CMachineID::DiskSizes() const
{
    return JoinField(ReadDisks(m_rootFolder), [](const Disk& d) { return d.size; });
}

std::string CMachineID::DiskFreeSpace() const
{
    return JoinField(ReadDisks(m_rootFolder), [](const Disk& d) { return d.freeSpace; });
}

std::string CMachineID::DiskFileSystems() const
{
    return JoinField(ReadDisks(m_rootFolder), [](const Disk& d) { return std::optional(d.fileSystem); });
}
