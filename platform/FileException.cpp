#include "FileException.h"

#include <cerrno>
#include <cstring>

CFileException::CFileException(Cause cause, const std::string& fileName, int osError)
    : CException(fileName + ": " + (osError ? std::strerror(osError) : "file error"))
    , m_cause(cause)
    , m_strFileName(fileName)
    , m_lOsError(osError)
{
}

CFileException::Cause CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT: return diskFull;
    default: return genericException;
    }
}

std::string CFileException::GetReason() const
{
    switch (m_lOsError) {
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EROFS: return "The disk is read-only.";
    case EACCES:
    case EPERM: return "The folder or the file may not be written.";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case 0: return "The file could not be written.";
    default: return std::string(std::strerror(m_lOsError)) + ".";
    }
}
