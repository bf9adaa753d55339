#include "SourceTable.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<double> ParseSourceNumber(const std::string& text)
{
    const std::string trimmed = Trimmed(text);
    const char* begin = trimmed.data() + (!trimmed.empty() && trimmed[0] == '+' ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    double value = 0;
    const auto [stop, problem] = std::from_chars(begin, end, value);
    if (trimmed.empty() || problem != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool CSourceTable::Read(const std::string& root, const std::string& relativePath,
                        const std::vector<std::string>& columns, CImportLog& log, std::string& error)
{
    m_name = relativePath;
    m_table = {};
    m_lines.clear();
    std::ifstream in(root + "/" + relativePath, std::ios::binary);
    if (!in) {
        error = "cannot read " + root + "/" + relativePath;
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> fields;
        const bool whole = SplitCsvLine(line, fields);
        if (m_table.columns.empty()) {
            m_table.columns = std::move(fields);
        } else if (!whole || fields.size() != m_table.columns.size()) {
            log.Skip(m_name, lineNumber, whole ? std::to_string(fields.size()) + " fields for " +
                                                     std::to_string(m_table.columns.size()) + " columns"
                                               : "unterminated quote");
        } else {
            m_table.rows.push_back(std::move(fields));
            m_lines.push_back(lineNumber);
        }
    }
    for (const std::string& column : columns)
        if (m_table.Column(column) < 0) {
            error = relativePath + " has no column \"" + column + "\"";
            return false;
        }
    return true;
}

std::string CSourceTable::Text(size_t row, const std::string& column) const
{
    return Trimmed(m_table.rows[row][size_t(m_table.Column(column))]);
}

std::optional<double> CSourceTable::Number(size_t row, const std::string& column) const
{
    return ParseSourceNumber(Text(row, column));
}
