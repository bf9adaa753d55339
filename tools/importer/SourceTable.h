#pragma once
// One table of the raw sources (comma-separated, Latin-1, a header line),
// read leniently: a row whose field count differs from the header's is left
// out and logged, the rest kept with their line numbers for later messages.
// Numbers read in the C locale and may carry a ".0".

#include "CsvTable.h"
#include "ImportLog.h"

#include <optional>
#include <string>
#include <vector>

class CSourceTable {
public:
    // False, with the reason in error, when the file cannot be read or its
    // header lacks one of the columns named.
    bool Read(const std::string& root, const std::string& relativePath, const std::vector<std::string>& columns,
              CImportLog& log, std::string& error);

    size_t RowCount() const { return m_table.rows.size(); }
    int LineOf(size_t row) const { return m_lines[row]; }
    const std::string& Name() const { return m_name; }

    // The field, spaces trimmed; the column must be one of those asked for.
    std::string Text(size_t row, const std::string& column) const;
    // Empty for an empty or "NA" field or one that is not a finite number;
    // the last is told to the log the table was read with.
    std::optional<double> Number(size_t row, const std::string& column) const;

private:
    std::string m_name;
    SCsvTable m_table;
    std::vector<int> m_lines;
    CImportLog* m_log = nullptr;
};

// The number the text holds, read in the C locale; empty when it holds none.
std::optional<double> ParseSourceNumber(const std::string& text);
