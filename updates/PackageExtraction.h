#pragma once
// The extraction thread: unpacks an item's downloaded package into the
// pending folder, where its files wait to be installed. The item enters in
// Extracting and leaves in Update Ready, or in Extract Error with every file
// this extraction wrote removed. The package is gone afterwards, but for a
// full disk: then it stays, and the item waits until there is room
// (CSubscriptionItem::KeepUntilThereIsRoom).

#include "WinThread.h"

#include <string>

class CSubscriptionItem;

// Given to the extraction thread, which frees it. Folders end with a separator.
struct SExtractJob {
    std::string pendingFolder;
    std::string downloadFolder;
    CSubscriptionItem* item;
};

class CPackageExtraction {
public:
    static UINT ThreadProc(void* job);
    // Runs the extraction of one job on the calling thread.
    static void Extract(const SExtractJob& job);
};
