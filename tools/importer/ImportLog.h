#pragma once
// The importer's log: one line for each source row left out, and how many
// rows each source lost, so a bad row is told, counted and never fatal.

#include <map>
#include <ostream>
#include <string>

class CImportLog {
public:
    explicit CImportLog(std::ostream& out) : m_out(out) {}

    // Tells the row (1-based line of its file) that was left out and why.
    void Skip(const std::string& source, int line, const std::string& reason);
    // Tells a fact of the import: a count, a time.
    void Note(const std::string& text);

    int SkippedCount() const;
    const std::map<std::string, int>& SkippedBySource() const { return m_skipped; }

private:
    std::ostream& m_out;
    std::map<std::string, int> m_skipped;
};
