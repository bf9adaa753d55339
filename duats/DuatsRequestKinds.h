#pragma once
// Makes a DUATS request of a stored kind: the route file's readers create
// each pending command from its type id. Every request kind registers its
// maker once at start-up, before any route file is read; the maker for
// kAnyOtherKind makes the requests of every id no kind claims.

#include <functional>
#include <string>

class CDUATSBase;
class CDuatsPrefs;

struct SDuatsRequestFolders {
    std::string applicationFolder;
    std::string dataFolder;
    const CDuatsPrefs* prefs = nullptr;
    // The binary form names some kinds by ids the XML form gives to others.
    bool binaryForm = false;
};

class CDuatsRequestKinds {
public:
    static constexpr int kAnyOtherKind = -2147483647 - 1;
    using Maker = std::function<CDUATSBase*(int typeId, const SDuatsRequestFolders& folders)>;

    static void Register(int typeId, Maker maker);
    static void Unregister(int typeId);
    // A new request of the kind, or null when this build has no maker for it.
    static CDUATSBase* Create(int typeId, const SDuatsRequestFolders& folders);
};
