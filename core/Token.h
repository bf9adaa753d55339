#pragma once
// Texts made of fields joined by one separator character (time stamps,
// typed positions, route strings, lines of data files and server replies).

#include "CoreList.h"
#include "CoreObject.h"

#include <string>

class CToken : public CCoreObject {
public:
    explicit CToken(std::string text) : m_text(std::move(text)) {}

    // Removes every character that is not a letter or digit.
    void StripNonAlphanumeric();

    std::string m_text;
};

// Splits a text once at every separator. Empty tokens between separators and
// after a leading one are kept; a trailing separator adds none. The list owns
// its tokens.
class CTokenList : public CCoreList {
public:
    CTokenList(const std::string& text, char separator);
    ~CTokenList() override;

    // Token by index; outside 0 .. count - 1 throws CInvalidArgException.
    const std::string& GetToken(int index) const;
    // The token read as atol and atof do: 0 when it does not start with a number.
    long GetTokenLong(int index) const;
    double GetTokenDouble(int index) const;
    // Strips every token; returns the count of tokens.
    int StripNonAlphanumeric();

private:
    CToken* TokenAt(int index) const { return static_cast<CToken*>(GetAt(index)); }
};

// The debug text log: one global path and an append of one line.
void SetDebugLogPath(const std::string& path);
// Appends text and a newline; throws CFileException when the file cannot be written.
void WriteDebugLog(const std::string& text);
