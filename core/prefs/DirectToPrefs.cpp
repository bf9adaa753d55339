#include "DirectToPrefs.h"

#include "Waypoint.h"

namespace {

CWaypoint* CopyOf(const CWaypoint& waypoint)
{
    auto* copy = new CWaypoint;
    copy->CopyFrom(waypoint);
    return copy;
}

} // namespace

CDirectToPrefs::~CDirectToPrefs()
{
    m_list.DeleteAll();
}

void CDirectToPrefs::AddRecent(const CWaypoint& waypoint)
{
    // Compared with the new copy: the waypoint handed in may be one of the
    // entries about to be deleted.
    CWaypoint* newest = CopyOf(waypoint);
    m_list.InsertAt(0, newest);
    for (int i = 1; i < m_list.GetSize();) {
        auto* entry = static_cast<CWaypoint*>(m_list.GetAt(i));
        if (entry->IsSame(*newest)) {
            delete entry;
            m_list.RemoveAt(i);
        } else {
            ++i;
        }
    }
    while (m_list.GetSize() > kMaxRecent) {
        delete m_list.GetAt(kMaxRecent);
        m_list.RemoveAt(kMaxRecent);
    }
}

void CDirectToPrefs::CopyFrom(const CDirectToPrefs& other)
{
    if (&other == this)
        return;
    m_list.DeleteAll();
    for (int i = 0; i < other.m_list.GetSize(); ++i)
        m_list.Add(CopyOf(*static_cast<const CWaypoint*>(other.m_list.GetAt(i))));
}
