/*
 * Writes each event as one line to a stream owned by the caller, and keeps the counts that the
 * import reads back at its end.
 */
#include "ImportLog.h"

void CImportLog::Skip(const std::string& source, int line, const std::string& reason)
{
    // A source seen for the first time starts at 0.
    ++m_skipped[source];
    m_out << "skipped " << source << " line " << line << ": " << reason << '\n';
}

void CImportLog::BadNumber(const std::string& source, int line, const std::string& column, const std::string& text)
{
    ++m_badNumbers;
    m_out << "not a number: " << source << " line " << line << ": " << column << " \"" << text << "\"\n";
}

void CImportLog::Note(const std::string& text)
{
    m_out << text << '\n';
}

int CImportLog::SkippedCount() const
{
    int count = 0;
    for (const auto& [source, skipped] : m_skipped)
        count += skipped;
    return count;
}
