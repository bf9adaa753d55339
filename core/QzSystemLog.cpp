#include "QzSystemLog.h"

#include "AtomicFile.h"
#include "File.h"
#include "MachineID.h"

#include <charconv>
#include <utility>

CQzSystemLog* g_pSystemLog = nullptr;

namespace {

// "2.1.2 Mesa" reads as 2.1: the leading number with at most one decimal
// point, always with a "." whatever the user's locale; 0 when there is none.
double VersionNumber(const std::string& version)
{
    double number = 0;
    std::from_chars(version.data(), version.data() + version.size(), number, std::chars_format::fixed);
    return number;
}

} // namespace

CQzSystemLog::CQzSystemLog(std::string machineRoot) : m_machineRoot(std::move(machineRoot)) {}

void CQzSystemLog::SetGLStringReader(GLStringReader reader)
{
    m_readGLStrings = std::move(reader);
}

void CQzSystemLog::SetFolders(const SAppFolderTexts& folders)
{
    m_folders = folders;
}

double CQzSystemLog::ReadGLVersion()
{
    if (m_glVersionRead)
        return m_glVersionNumber;
    const std::lock_guard<std::mutex> lock(m_glVersionLock);
    if (!m_glVersionRead) {
        const std::optional<SGLStrings> gl = m_readGLStrings ? m_readGLStrings() : std::nullopt;
        if (gl) {
            m_glVersionNumber = VersionNumber(gl->version);
            m_glVersionRead = true;
        }
    }
    return m_glVersionNumber;
}

int CQzSystemLog::CollectInfo()
{
    if (m_collected)
        return 0;
    std::optional<SGLStrings> gl = m_readGLStrings ? m_readGLStrings() : std::nullopt;
    if (!gl)
        return 0;   // no current context: try again at the next frame

    m_gl = *gl;
    {
        const std::lock_guard<std::mutex> lock(m_glVersionLock);
        m_glVersionNumber = VersionNumber(m_gl.version);
        m_glVersionRead = true;
    }
    m_collected = 1;

    const CMachineID machine(m_machineRoot);
    m_processorCores = machine.ProcessorCores();
    m_logicalProcessors = machine.LogicalProcessors();
    m_processorName = machine.ProcessorName();
    m_memoryCapacity = machine.MemoryCapacity();
    m_osVersion = machine.OSVersion();
    m_osName = machine.OSName();
    m_videoMemory = machine.VideoMemory();
    m_videoCaption = machine.VideoCaption();
    m_horizontalResolution = machine.HorizontalResolution();
    m_verticalResolution = machine.VerticalResolution();
    m_driverVersion = machine.VideoDriverVersion();
    m_diskNames = machine.DiskNames();
    m_diskSizes = machine.DiskSizes();
    m_diskFreeSpace = machine.DiskFreeSpace();
    m_diskFileSystems = machine.DiskFileSystems();
    return 1;
}

std::string CQzSystemLog::LogText() const
{
    using Section = std::initializer_list<std::pair<const char*, const std::string*>>;
    auto section = [](const char* title, Section lines) {
        std::string text = std::string("\r\n\r\n") + title + "\r\n";
        for (const auto& [label, value] : lines)
            text += label + *value + "\r\n";
        return text;
    };
    return section("System Settings", {
               {"OS: ", &m_osName},
               {"OS Version: ", &m_osVersion},
               {"Processor: ", &m_processorName},
               {"Processor Cores: ", &m_processorCores},
               {"Processor Logical Processors: ", &m_logicalProcessors},
               {"Memory: ", &m_memoryCapacity},
               {"Video: ", &m_videoCaption},
               {"Video Memory: ", &m_videoMemory},
               {"Video Horz Res: ", &m_horizontalResolution},
               {"Video Vert Res: ", &m_verticalResolution},
               {"Video Driver Version: ", &m_driverVersion},
               {"Hard Drives: ", &m_diskNames},
               {"Hard Drives Size: ", &m_diskSizes},
               {"Hard Drives Free: ", &m_diskFreeSpace},
               {"Hard Drives Type: ", &m_diskFileSystems},
           }) +
           section("Application Folders", {
               {"Application Path: ", &m_folders.application},
               {"Settings Path: ", &m_folders.settings},
               {"Download Path: ", &m_folders.download},
               {"Data Default Path: ", &m_folders.dataDefault},
               {"Document Default Path: ", &m_folders.documentDefault},
               {"Data Path: ", &m_folders.data},
               {"Document Path: ", &m_folders.document},
           }) +
           section("OpenGL Settings", {
               {"Vendor: ", &m_gl.vendor},
               {"Renderer: ", &m_gl.renderer},
               {"Version: ", &m_gl.version},
               {"Extensions: ", &m_gl.extensions},
           });
}

bool CQzSystemLog::WriteLog(const std::string& folder) const
{
    std::string fileName = folder;
    if (!fileName.empty() && fileName.back() != '\\' && fileName.back() != '/')
        fileName += '/';
    fileName += "QzSystem.log";

    const std::string text = LogText();
    CAtomicFile file;
    if (!file.Open(fileName, CFile::modeWrite))
        return false;
    try {
        file.Write(text.data(), static_cast<unsigned>(text.size()));
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        return false;
    }
    return true;
}
