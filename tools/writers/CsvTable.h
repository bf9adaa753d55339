#pragma once
// A table read from comma-separated text: a header line naming the columns,
// then one record a line. Fields may be quoted ("a, b" and "" for a quote).
// Blank lines and lines starting with '#' are skipped.

#include <string>
#include <vector>

struct SCsvTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    // Index of the column, -1 when the header has none of that name.
    int Column(const std::string& name) const;
};

// False, with the line and the problem in error, for a row whose field count
// differs from the header's or an unterminated quote.
bool ParseCsv(const std::string& text, SCsvTable& table, std::string& error);
bool ReadCsvFile(const std::string& path, SCsvTable& table, std::string& error);

// Splits one line into its fields; false for an unterminated quote.
bool SplitCsvLine(const std::string& line, std::vector<std::string>& fields);

// The table as text, a field quoted where it holds a comma or a quote.
std::string CsvText(const SCsvTable& table);
