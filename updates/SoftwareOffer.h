#pragma once
// The update server's answer to "is there a newer program?": one line of
// TAB-separated fields, the installer's base address, its path below that
// base (the last "/" part is its file name), the newest revision and the
// SHA-256 digest of the installer. An offer is only taken when the
// installer lies on the configured server, is fetched over https (or this
// machine's loopback address), its name is a plain file name
// and the digest is given, so nothing else is ever fetched or started.

#include <string>

struct SSoftwareOffer {
    std::string url;        // base + "/" + path
    std::string fileName;
    std::string sha256;     // 64 lower-case hex digits
    int revision = 0;

    // The offer in line, when it is newer than runningRevision and
    // trustworthy as above; false otherwise.
    static bool Parse(const std::string& line, int runningRevision, const std::string& serverBase,
                      SSoftwareOffer& offer);
};
