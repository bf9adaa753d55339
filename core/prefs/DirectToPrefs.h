#pragma once
// The recent direct-to targets of the in-flight direct-to window, newest
// first, at most kMaxRecent of them. Each is a copy the list owns. It lives for
// the run only: copied with the preferences, never saved.

#include "CoreList.h"
#include "CoreObject.h"

class CWaypoint;

class CDirectToPrefs : public CCoreObject {
public:
    // Enough for a long day of flying; the oldest entries go beyond it.
    static constexpr int kMaxRecent = 50;

    CDirectToPrefs() = default;
    ~CDirectToPrefs() override;
    CDirectToPrefs(const CDirectToPrefs&) = delete;
    CDirectToPrefs& operator=(const CDirectToPrefs&) = delete;

    // The list of CWaypoint copies, index 0 the most recent.
    CCoreList* GetList() { return &m_list; }
    const CCoreList* GetList() const { return &m_list; }

    // Puts a copy of the waypoint first and drops every older entry for the
    // same point (same identifier, position and type), then drops the oldest
    // entries past the limit. The waypoint stays the caller's.
    void AddRecent(const CWaypoint& waypoint);
    // Replaces the list by copies of the other's entries, in order.
    void CopyFrom(const CDirectToPrefs& other);

private:
    CCoreList m_list;
};
