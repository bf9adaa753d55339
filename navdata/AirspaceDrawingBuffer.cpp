#include "AirspaceDrawingBuffer.h"

int CAirspaceDrawingBuffer::Fill(int pointCount, const std::function<SDrawingPoint(int index)>& toScreen)
{
    m_nCount = 0;
    if (pointCount <= 0)
        return 0;
    if (pointCount <= kCapacity) {
        for (int i = 0; i < pointCount; ++i)
            m_points[size_t(i)] = toScreen(i);
    } else {
        // Slot k takes point k * (n - 1) / (capacity - 1): the first and the
        // last always, rising in between.
        const std::int64_t span = std::int64_t(pointCount) - 1;
        for (int k = 0; k < kCapacity; ++k)
            m_points[size_t(k)] = toScreen(static_cast<int>(k * span / (kCapacity - 1)));
    }
    m_nCount = pointCount <= kCapacity ? pointCount : kCapacity;
    return m_nCount;
}
