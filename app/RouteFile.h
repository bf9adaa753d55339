#pragma once
// The route file (".dts"): the trip and the DUATS commands queued for it.
// The program writes the XML form, root "DuatsRoute" with "RouteData" (the
// trip) and "PendingCommands"; it reads that form and the older binary one,
// which begins with the magic number 0x020EE78B.
//
// The queued commands are carried as the "PendingCommands" markup exactly as
// read, so that opening and saving a file never drops them.

#include <cstdint>
#include <string>

class CEntireRouteList;
class CFile;

class CRouteFile {
public:
    static constexpr std::int32_t kBinaryMagic = 0x020EE78B;
    static constexpr std::uint64_t kCommandTypeBytes = 4;
    static constexpr const char* kRootElement = "DuatsRoute";
    static constexpr const char* kRouteElement = "RouteData";
    static constexpr const char* kPendingElement = "PendingCommands";
    static constexpr const char* kCommandElement = "Command";

    enum class ELoad {
        Read,
        CannotOpen,          // missing, a folder, or not readable
        Damaged,             // neither a well-formed route file nor a whole binary trip, or a
                             // position that is not a number or lies off the earth
        UnreadableCommands,  // a binary file with queued commands, which come before its trip
    };

    // Appends the file's legs to trip (which the caller gives empty) and
    // returns the "PendingCommands" markup in pendingMarkup (empty when the
    // file queues no "Command"). Anything but Read may leave part of a trip behind: the
    // caller reads into a trip of its own and keeps it only on success.
    static ELoad Load(const std::string& path, CEntireRouteList& trip, std::string& pendingMarkup);

    // The XML form of the trip and the queued commands (an empty
    // "PendingCommands" when pendingMarkup is empty).
    static std::string GetXmlText(const CEntireRouteList& trip, const std::string& pendingMarkup);
    // Writes GetXmlText to path through a temporary file renamed into place,
    // so a failed write leaves the old file whole. False when it failed.
    static bool Save(const std::string& path, const CEntireRouteList& trip, const std::string& pendingMarkup);

private:
    static ELoad LoadBinary(CFile& file, CEntireRouteList& trip);
    static ELoad LoadXml(const std::string& path, CEntireRouteList& trip, std::string& pendingMarkup);
};
