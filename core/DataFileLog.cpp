#include "DataFileLog.h"

#include "Path.h"
#include "Token.h"

#include <exception>

namespace {

thread_local CBadDataFileRecorder* t_pRecorder = nullptr;

} // namespace

CBadDataFileRecorder::CBadDataFileRecorder() : m_pOuter(t_pRecorder)
{
    t_pRecorder = this;
}

CBadDataFileRecorder::~CBadDataFileRecorder()
{
    t_pRecorder = m_pOuter;
}

void LogBadDataFile(const std::string& path, const std::string& problem)
{
    if (t_pRecorder)
        t_pRecorder->Add(NativePath(path) + ": " + problem);
    try {
        WriteDebugLog("Data file " + path + ": " + problem);
    } catch (const std::exception&) {
        // Without a log file the data still reads as missing.
    }
}
