#include "TrafficList.h"

const CTraffic* CTrafficList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_targets[static_cast<size_t>(index)].get();
}

void CTrafficList::Add(std::shared_ptr<const CTraffic> target)
{
    m_targets.push_back(std::move(target));
}
