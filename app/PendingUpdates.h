#pragma once
// What the start-up needs of the download manager to apply downloads that
// wait in the data root's "Pending" folder: whether any is ready, a fresh look
// at the items after Shunter ran, and the user's consent.

class IPendingUpdates {
public:
    virtual ~IPendingUpdates() = default;

    // True when any item is ready to be installed.
    virtual bool IsUpdateReady() = 0;
    // Rebuilds the item list from what is installed now.
    virtual void BuildItemList() = 0;
    // Asks the user whether to apply the downloaded data now; true on Yes.
    virtual bool AskToApply() = 0;
};
