#pragma once

#include "Exception.h"

// A failed file operation, with the cause and the file's name.
class CFileException : public CException {
public:
    enum Cause {
        none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
        invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
        lockViolation, diskFull, endOfFile
    };

    CFileException(Cause cause, const std::string& fileName, int osError = 0);

    // The cause that matches a C library errno value.
    static Cause CauseFromErrno(int error);
    // Why the file could not be used, as a sentence a pilot reads ("The disk
    // is full.").
    std::string GetReason() const;

    Cause m_cause;
    std::string m_strFileName;
    int m_lOsError;
};
