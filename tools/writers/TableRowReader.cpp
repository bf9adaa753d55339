#include "TableRowReader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

std::string CTableRowReader::Text(const std::string& column)
{
    const int index = m_table.Column(column);
    if (index < 0) {
        if (m_problem.empty())
            m_problem = "no column \"" + column + "\"";
        return {};
    }
    return m_row < m_table.rows.size() ? m_table.rows[m_row][size_t(index)] : std::string();
}

std::int32_t CTableRowReader::Int(const std::string& column)
{
    const std::string text = Text(column);
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || number < INT32_MIN || number > INT32_MAX) {
        Fail("column \"" + column + "\": \"" + text + "\" is not a whole number");
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

double CTableRowReader::Real(const std::string& column)
{
    const std::string text = Text(column);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value)) {
        Fail("column \"" + column + "\": \"" + text + "\" is not a number");
        return 0;
    }
    return value;
}

void CTableRowReader::Fail(const std::string& problem)
{
    if (m_problem.empty())
        m_problem = "row " + std::to_string(m_row + 1) + ", " + problem;
}
