#pragma once
// Writes a small aircraft profile file, as the aircraft list reads it.

#include "ScratchFolder.h"

#include <string>

inline void WriteProfileFile(const std::string& path, const std::string& description, const std::string& registration)
{
    WriteWholeFile(path, "<Aircraft><BasicData><Registration>" + registration + "</Registration><Description>" +
                             description + "</Description></BasicData></Aircraft>");
}
