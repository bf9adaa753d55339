/*
 * Reads a comma-separated file into memory in one pass, then hands out its fields as trimmed text
 * or as numbers. Read splits the file into lines, joins those that an open quote spans, and keeps
 * the rows that match the header along with the line each began on. Text and Number look a field
 * up by column name in what Read stored, so Read must have succeeded first. Number also writes to
 * the log given to Read, which must therefore live as long as numbers are asked for.
 */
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
    // Spaces go first because from_chars accepts no leading ones, and trailing ones would leave
    // stop short of end.
    const std::string trimmed = Trimmed(text);
    // from_chars refuses a leading plus sign, so "+12.0" is parsed from its second character.
    const char* begin = trimmed.data() + (!trimmed.empty() && trimmed[0] == '+' ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    double value = 0;
    const auto [stop, problem] = std::from_chars(begin, end, value);
    // The stop test refuses a number with something after it: "11x.5" parses as 11 and stops at
    // the x. The isfinite test is needed because from_chars also reads "inf" and "nan".
    if (trimmed.empty() || problem != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool CSourceTable::Read(const std::string& root, const std::string& relativePath,
                        const std::vector<std::string>& columns, CImportLog& log, std::string& error)
{
    m_name = relativePath;
    m_log = &log;
    // Clearing the table and its line numbers lets the same object read another file; empty
    // columns also mark that the header is still to come.
    m_table = {};
    m_lines.clear();
    std::ifstream in(root + "/" + relativePath, std::ios::binary);
    if (!in) {
        error = "cannot read " + root + "/" + relativePath;
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    for (size_t first = 0; first < lines.size();) {
        if (lines[first].empty()) {
            ++first;
            continue;
        }
        // A quoted field may run over several lines (the FAA's remarks do):
        // lines are joined while a quote is open and the row is not too long.
        std::string row = lines[first];
        std::vector<std::string> fields;
        size_t next = first + 1;
        bool whole = SplitCsvLine(row, fields);
        while (!whole && next < lines.size() && (m_table.columns.empty() || fields.size() <= m_table.columns.size()))
            whole = SplitCsvLine(row += "\n" + lines[next++], fields);
        const int lineNumber = static_cast<int>(first) + 1;
        if (m_table.columns.empty() && whole) {
            m_table.columns = std::move(fields);
        } else if (!whole || fields.size() != m_table.columns.size()) {
            // The row is dropped and reading resumes on the line after its first, even when
            // several lines were joined, so good rows swallowed by a stray quote get a second
            // chance as rows of their own.
            log.Skip(m_name, lineNumber, whole ? std::to_string(fields.size()) + " fields for " +
                                                     std::to_string(m_table.columns.size()) + " columns"
                                               : "unterminated quote");
            // A stray quote takes only its own line with it.
            if (!whole || next > first + 1)
                next = first + 1;
        } else {
            m_table.rows.push_back(std::move(fields));
            m_lines.push_back(lineNumber);
        }
        first = next;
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
    // Read keeps a row only if it has as many fields as the header, so a column found there has a
    // field in each row.
    return Trimmed(m_table.rows[row][size_t(m_table.Column(column))]);
}

std::optional<double> CSourceTable::Number(size_t row, const std::string& column) const
{
    const std::string text = Text(row, column);
    const auto number = ParseSourceNumber(text);
    // The FAA writes "NA" where a value is not available: no value, no fault.
    if (!number && !text.empty() && text != "NA" && m_log)
        m_log->BadNumber(m_name, LineOf(row), column, text);
    return number;
}
