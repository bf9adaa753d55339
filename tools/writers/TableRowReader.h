#pragma once
// Reads the fields of a source table's rows by column name for the file
// writers, keeping the first problem (a missing column, a number that does
// not read) with its row and column.

#include "CsvTable.h"

#include <cstdint>
#include <string>

class CTableRowReader {
public:
    explicit CTableRowReader(const SCsvTable& table) : m_table(table) {}

    // Moves to a row (0-based); the row's fields are read next.
    void SetRow(size_t row) { m_row = row; }
    std::string Text(const std::string& column);
    bool IsEmpty(const std::string& column) { return Text(column).empty(); }
    std::int32_t Int(const std::string& column);
    double Real(const std::string& column);

    bool Failed() const { return !m_problem.empty(); }
    // Keeps the first problem, naming the current row.
    void Fail(const std::string& problem);
    const std::string& GetProblem() const { return m_problem; }

private:
    const SCsvTable& m_table;
    size_t m_row = 0;
    std::string m_problem;
};
