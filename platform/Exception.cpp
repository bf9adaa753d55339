#include "Exception.h"

namespace {
const char* CauseText(CArchiveException::Cause cause)
{
    switch (cause) {
    case CArchiveException::badIndex: return "bad object index";
    case CArchiveException::badClass: return "unknown class";
    case CArchiveException::badSchema: return "unknown schema";
    case CArchiveException::endOfFile: return "unexpected end of file";
    case CArchiveException::writeOnly: return "archive is storing";
    case CArchiveException::readOnly: return "archive is loading";
    default: return "archive error";
    }
}
} // namespace

CArchiveException::CArchiveException(Cause cause, const std::string& fileName)
    : CException(fileName.empty() ? CauseText(cause) : std::string(CauseText(cause)) + ": " + fileName)
    , m_cause(cause)
    , m_strFileName(fileName)
{
}
