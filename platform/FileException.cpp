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
