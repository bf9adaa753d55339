#pragma once
// The targets of one traffic frame, in frame order. Targets are shared: a copy
// holds the same target objects, and each lives as long as any list holding
// it, so the receiver can replace its targets while a display still reads a
// copy it took.

#include "CoreObject.h"
#include "Traffic.h"

#include <memory>
#include <vector>

class CTrafficList : public CCoreObject {
public:
    CTrafficList() = default;
    CTrafficList(const CTrafficList& other) = default;
    CTrafficList& operator=(const CTrafficList& other) = default;

    int GetCount() const { return static_cast<int>(m_targets.size()); }
    bool IsEmpty() const { return m_targets.empty(); }
    // Null outside 0 .. count - 1.
    const CTraffic* GetAt(int index) const;

    void Add(std::shared_ptr<const CTraffic> target);
    // Drops this list's hold on its targets.
    void RemoveAll() { m_targets.clear(); }

private:
    std::vector<std::shared_ptr<const CTraffic>> m_targets;
};
