#pragma once
// Facts about the machine for the system log, read from the kernel's and the
// distribution's files under a root folder ("/" on a real machine; tests give
// a folder laid out like one). Each fact is one text: the values of all
// instances (processor packages, graphics cards, disks) joined by ", ". An
// instance that lacks the fact adds empty text; a fact that no instance has,
// or whose source cannot be read, is "***UNKOWN***".

#include "CoreObject.h"

#include <string>

class CMachineID : public CCoreObject {
public:
    static const char* const kUnknown;

    explicit CMachineID(std::string rootFolder = "/");

    // Per processor package.
    std::string ProcessorCores() const;
    std::string LogicalProcessors() const;
    std::string ProcessorName() const;
    // Bytes of memory the system manages.
    std::string MemoryCapacity() const;
    // Kernel release and the distribution's name.
    std::string OSVersion() const;
    std::string OSName() const;
    // Per graphics card.
    std::string VideoMemory() const;
    std::string VideoCaption() const;
    std::string HorizontalResolution() const;
    std::string VerticalResolution() const;
    std::string VideoDriverVersion() const;
    // Per mounted disk (fixed or removable; no optical, loop or virtual file systems).
    std::string DiskNames() const;
    std::string DiskSizes() const;
    std::string DiskFreeSpace() const;
    std::string DiskFileSystems() const;

private:
    std::string m_rootFolder;
};
