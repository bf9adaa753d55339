#pragma once
// The importer's log: one line for each source row left out and for each
// field whose text is not a number, and how many of each, so bad input is
// told, counted and never fatal.

#include <map>
#include <ostream>
#include <string>

class CImportLog {
public:
    explicit CImportLog(std::ostream& out) : m_out(out) {}

    // Tells the row (1-based line of its file) that was left out and why.
    void Skip(const std::string& source, int line, const std::string& reason);
    // Tells a field that should hold a number and holds other text; the
    // record goes on without it (another source's value, or none).
    void BadNumber(const std::string& source, int line, const std::string& column, const std::string& text);
    // Tells a fact of the import: a count, a time.
    void Note(const std::string& text);

    int SkippedCount() const;
    const std::map<std::string, int>& SkippedBySource() const { return m_skipped; }
    int BadNumberCount() const { return m_badNumbers; }

private:
    std::ostream& m_out;
    std::map<std::string, int> m_skipped;
    int m_badNumbers = 0;
};
