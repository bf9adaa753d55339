#pragma once
// A host command line: "#", the command code, then each field after a
// backslash. Some commands also end with a backslash.

#include <string>

class CDuatsCommandLine {
public:
    explicit CDuatsCommandLine(const std::string& code) : m_strLine("#" + code) {}

    CDuatsCommandLine& Field(const std::string& text)
    {
        m_strLine += '\\';
        m_strLine += text;
        return *this;
    }
    // "Y" only for a flag of exactly 1.
    CDuatsCommandLine& Flag(int flag) { return Field(flag == 1 ? "Y" : "N"); }

    std::string Text() const { return m_strLine; }
    std::string ClosedText() const { return m_strLine + '\\'; }

private:
    std::string m_strLine;
};
