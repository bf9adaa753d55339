#pragma once
// Fetches the numbered parts of one item from its download server into one
// package file, and joins part files already lying in the download folder.
// A package whose size differs from the catalogue's, or whose checksum
// (an MD5 digest in hexadecimal) does not match when the catalogue gives
// one, is refused with Download Error.

#include "WinThread.h"

#include <cstdint>
#include <string>

class CSubscriptionItem;
class CSubscriptionMngr;

// Given to the download thread, which frees it.
struct SDownloadJob {
    CSubscriptionMngr* manager;
    CSubscriptionItem* item;
};

class CPartDownload {
public:
    // The download thread: the item enters in Downloading and leaves in
    // Downloaded, Download Error or Update Available (downloads stopped);
    // when the manager shuts down it keeps Downloading.
    static UINT ThreadProc(void* job);

    // Joins the item's parts in the download folder (ending with a
    // separator) into its package and deletes them: Downloaded, or Download
    // Error when a part is missing or the whole is not the package expected.
    // On a full disk the parts stay, and the item waits until there is room
    // (CSubscriptionItem::KeepUntilThereIsRoom).
    static void MergeParts(CSubscriptionItem& item, const std::string& downloadFolder);

    // "%s-%.3d.bin": the name of part index of a stem.
    static std::string PartName(const std::string& stem, int index);
    // What is wrong with the package at path (a Linux path), for the pilot:
    // a size other than the catalogue's, or, when the catalogue gives one, an
    // MD5 checksum other than its; empty when it is the package expected.
    static std::string PackageProblem(const std::string& path, std::int64_t size, const std::string& checksum);
};
