#pragma once
// The exception family of the object layer. Thrown by value, caught by reference.

#include <stdexcept>
#include <string>

class CException : public std::runtime_error {
public:
    explicit CException(const std::string& what) : std::runtime_error(what) {}
};

// An index or argument outside what the object holds.
class CInvalidArgException : public CException {
public:
    CInvalidArgException() : CException("invalid argument") {}
};

// A stream that ended early or holds what the reader cannot make sense of.
class CArchiveException : public CException {
public:
    enum Cause { none, generic, badIndex, badClass, badSchema, endOfFile, writeOnly, readOnly };

    explicit CArchiveException(Cause cause, const std::string& fileName = {});

    Cause m_cause;
    std::string m_strFileName;
};
