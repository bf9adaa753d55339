#pragma once
// The diagnostic system log "QzSystem.log": the machine the program runs on,
// its folders and the OpenGL driver, written once per run when the first map
// frame is drawn. It also keeps the OpenGL version number, by which the map
// renderer chooses its texture settings.
//
// The OpenGL strings can only be read while a context is current, so the
// renderer installs a reader that takes them from its own context; this class
// never touches OpenGL itself.

#include "CoreObject.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

// The four strings of the current OpenGL context.
struct SGLStrings {
    std::string vendor;
    std::string renderer;
    std::string version;
    std::string extensions;
};

// The folder texts written under "Application Folders".
struct SAppFolderTexts {
    std::string application;
    std::string settings;
    std::string download;
    std::string dataDefault;
    std::string documentDefault;
    std::string data;
    std::string document;
};

class CQzSystemLog : public CCoreObject {
public:
    // Answers nothing when no OpenGL context is current.
    using GLStringReader = std::function<std::optional<SGLStrings>()>;

    // machineRoot: the folder under which the machine's /proc, /sys and /etc are read.
    explicit CQzSystemLog(std::string machineRoot = "/");

    void SetGLStringReader(GLStringReader reader);
    // The folder set's texts, as they are for this run.
    void SetFolders(const SAppFolderTexts& folders);

    // Collects everything the first time an OpenGL context is current: 1 when
    // it collected now, 0 when it had collected before or there is no context.
    int CollectInfo();
    // Whether a frame has collected everything: the log is complete.
    bool IsCollected() const { return m_collected != 0; }
    // Writes folder + "QzSystem.log" (folder with or without its final separator,
    // "\" or "/"), replacing the file of the last run. False when it cannot be written.
    bool WriteLog(const std::string& folder) const;
    // The number at the start of the OpenGL version text; 0 until collected
    // or read.
    double GetGLVersion() const { return m_glVersionNumber; }
    // The version number, read through the reader from the context current
    // on the calling thread when no context has given it yet: every context
    // asks before its first texture, which may come before the first frame
    // collects the rest. Safe from several threads.
    double ReadGLVersion();

private:
    std::string LogText() const;

    std::string m_machineRoot;
    GLStringReader m_readGLStrings;
    SAppFolderTexts m_folders;

    SGLStrings m_gl;
    // Written once by whichever thread reads it first, read by all.
    std::atomic<double> m_glVersionNumber = 0;
    std::atomic<bool> m_glVersionRead = false;
    std::mutex m_glVersionLock;
    std::string m_processorCores, m_logicalProcessors, m_processorName, m_memoryCapacity;
    std::string m_osVersion, m_osName;
    std::string m_videoMemory, m_videoCaption, m_horizontalResolution, m_verticalResolution, m_driverVersion;
    std::string m_diskNames, m_diskSizes, m_diskFreeSpace, m_diskFileSystems;
    int m_collected = 0;
};

// The application's one log, made first among its global objects and kept for
// the whole run; null before that and in programs without one.
extern CQzSystemLog* g_pSystemLog;
