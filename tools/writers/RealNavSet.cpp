#include "QzPaths.h"
#include "RealNavSet.h"

#include "DataFileAccess.h"

#include <cstdio>
#include <filesystem>

const CRealNavSet& CRealNavSet::Nation()
{
    static const CRealNavSet set;
    return set;
}

CRealNavSet::CRealNavSet()
    : m_root(std::string(qz::NationDataDir()) + "/")
{
    if (!std::filesystem::exists(m_root + "US/Nav/airport.dat")) {
        std::fprintf(stderr, "No real nation-sized set in %s (the build found no raw sources): "
                             "measuring the made-up set only.\n", m_root.c_str());
        return;
    }
    m_access = std::make_unique<CDataFileAccess>(m_root);
}
