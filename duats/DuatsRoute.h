#pragma once
// The route file (".dts"): the trip and the pending DUATS commands. The
// program writes the XML form, root "DuatsRoute" with "RouteData" (the trip)
// and "PendingCommands"; it reads that form and the older binary one, which
// begins with the magic number 0x020EE78B, then the pending list, then the
// trip.
//
// A file that cannot be read whole is reported, never taken as an empty
// route: the caller reads into a trip and a list of its own and keeps them
// only when Load answers Read, so a later Save cannot write over the file.

#include "CoreObject.h"

#include <cstdint>
#include <string>

class CDuatsPrefs;
class CEntireRouteList;
class CPendingList;
struct SDuatsRequestFolders;

class CDuatsRoute : public CCoreObject {
public:
    static constexpr std::int32_t kBinaryMagic = 0x020EE78B;
    static constexpr const char* kRootElement = "DuatsRoute";
    static constexpr const char* kRouteElement = "RouteData";
    static constexpr const char* kPendingElement = "PendingCommands";

    enum class ELoad { Read, CannotOpen, Damaged };

    // Neither is owned.
    CDuatsRoute(CEntireRouteList* trip, CPendingList* pending);

    // Reads the file into the trip and the pending list, which the caller
    // gives empty. Anything but Read leaves the reason in GetProblem (and
    // one line in the program's log).
    ELoad Load(const std::string& path, const std::string& applicationFolder, const std::string& dataFolder,
               const CDuatsPrefs& prefs);
    // The same, the requests made with what the folders give.
    ELoad Load(const std::string& path, const SDuatsRequestFolders& folders);
    const std::string& GetProblem() const { return m_strProblem; }

    // The XML form of the trip and the pending list.
    std::string GetXmlText() const;
    // Writes it through a temporary file renamed into place; false on failure.
    bool Save(const std::string& path, std::string* reason = nullptr) const;

private:
    ELoad LoadBinary(const std::string& path, SDuatsRequestFolders folders);
    ELoad LoadXml(const std::string& path, const SDuatsRequestFolders& folders);
    ELoad Refuse(const std::string& path, ELoad why, const std::string& problem);

    CEntireRouteList* m_pTrip;
    CPendingList* m_pPending;
    std::string m_strProblem;
};
