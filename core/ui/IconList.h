#pragma once
// The small pictures the program draws by name (own-ship symbols, map and
// panel icons, button pictures, updater marks), read once at start-up from
// the icon package "Services\Quazel\images\images.dat": an int32 count and
// that many icon records (see Icon.h).
//
// The package is data from disk: a file that cannot be opened reads as no
// icons; one that ends inside a record keeps the icons before it; a record
// whose picture does not decode is left out. Each damaged file is reported
// by one line in the debug text log.
//
// Built on the main thread and never changed afterwards, so any thread may
// look pictures up without a lock. A name the package lacks is logged the
// first time it is asked for. Like every list it leaves its icons to its
// owner (SafeDeleteList).

#include "CoreList.h"

#include <mutex>
#include <set>
#include <string>

class CGDImage;
class CIcon;

class CIconList : public CCoreList {
public:
    explicit CIconList(const std::string& path);

    // The picture of the icon of that name, null when there is none. The name
    // is looked up in lower case, as the package stores its names; when two
    // icons share a name the later one's picture is found. The icon keeps
    // the picture.
    CGDImage* FindImage(const std::string& name) const;

    CIcon* GetIcon(int index) const;

private:
    // Reads the package; answers what was wrong with it, empty when nothing.
    std::string Read(const std::string& path);
    void LogMissingOnce(const std::string& name) const;

    std::string m_path;
    mutable std::mutex m_missingLock;
    mutable std::set<std::string> m_missing;
};
