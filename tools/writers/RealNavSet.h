#pragma once
// The real nation-sized data set that the build imports from the raw sources
// (the target nation_data in tools/CMakeLists.txt), for the benchmarks beside
// the made-up one. Absent when the build found no raw sources: the
// benchmarks then run on the made-up set alone, saying so once.

#include <memory>
#include <string>

class CDataFileAccess;

class CRealNavSet {
public:
    // The set the build imported; tells on stderr, once, when there is none.
    static const CRealNavSet& Nation();

    bool IsPresent() const { return m_access != nullptr; }
    // The data root, ending with a separator.
    const std::string& GetDataRoot() const { return m_root; }
    const CDataFileAccess* GetAccess() const { return m_access.get(); }

private:
    CRealNavSet();

    std::string m_root;
    std::unique_ptr<CDataFileAccess> m_access;
};
