#pragma once
// A data file that is present but unusable reads as missing; this leaves the
// one line in the program's text log that says which file and why, and hands
// the same to the recorder the reading thread keeps, if any.

#include <string>
#include <vector>

void LogBadDataFile(const std::string& path, const std::string& problem);

// While it lives, collects "<path>: <problem>" for every bad data file its
// own thread reports, the path as the system spells it.
class CBadDataFileRecorder {
public:
    CBadDataFileRecorder();
    ~CBadDataFileRecorder();
    CBadDataFileRecorder(const CBadDataFileRecorder&) = delete;
    CBadDataFileRecorder& operator=(const CBadDataFileRecorder&) = delete;

    void Add(const std::string& problem) { m_problems.push_back(problem); }
    const std::vector<std::string>& GetProblems() const { return m_problems; }

private:
    CBadDataFileRecorder* m_pOuter;
    std::vector<std::string> m_problems;
};
