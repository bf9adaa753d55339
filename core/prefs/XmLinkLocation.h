#pragma once
// Where the satellite-weather receiver program keeps its settings file and,
// unless told otherwise, the product files it receives. The program is not
// ours: its settings file is shared with it, and only the values of section
// "Startup" that the weather settings own are ever written there.
//
// Installed beside the receiver program, both live under the system's common
// program files; the portable layout keeps them beside our own program. The
// common-files folders are settings of the registry profile, section "XMLink",
// values "CommonFiles" and "CommonFilesX86", with the receiver program's own
// folders as their defaults.

#include <string>

class CRegistryProfile;

struct SXmLinkLocation {
    std::string iniPath;          // the receiver's settings file
    std::string defaultDataPath;  // the receiver's product folder by default
    bool portable = false;        // the portable layout forces defaultDataPath

    // appPath: the program's folder, ending with a separator. profile may be
    // null: the default folders apply.
    static SXmLinkLocation For(const std::string& appPath, bool portable, const CRegistryProfile* profile);
};
