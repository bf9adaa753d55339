#include "Average.h"

#include <algorithm>
#include <numeric>

CAverage::CAverage(int count) : m_values(static_cast<size_t>(std::max(count, 1)), 0.0)
{
}

void CAverage::Add(double value)
{
    m_values[static_cast<size_t>(m_cursor)] = value;
    if (++m_cursor == static_cast<int>(m_values.size()))
        m_cursor = 0;
}

double CAverage::GetAverage() const
{
    return std::accumulate(m_values.begin(), m_values.end(), 0.0) / static_cast<double>(m_values.size());
}
