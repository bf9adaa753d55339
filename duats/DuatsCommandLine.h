#pragma once
// A host command line: "#", the command code, then each field after a
// backslash. Some commands also end with a backslash.

#include <string>

class CDuatsCommandLine {
public:
    explicit CDuatsCommandLine(const std::string& code) : m_strLine("#" + code) {}

    // A field never ends the line nor starts another field: a backslash, a
    // line break or any other control character in it goes as a blank.
    CDuatsCommandLine& Field(const std::string& text)
    {
        m_strLine += '\\';
        for (const char byte : OneLine(text))
            m_strLine += byte == '\\' ? ' ' : byte;
        return *this;
    }
    // "Y" only for a flag of exactly 1.
    CDuatsCommandLine& Flag(int flag) { return Field(flag == 1 ? "Y" : "N"); }

    std::string Text() const { return m_strLine; }
    std::string ClosedText() const { return m_strLine + '\\'; }

    // The text with every control character (a line break, a tab, DEL) as a
    // blank, so that it is answered to the host as one line.
    static std::string OneLine(std::string text)
    {
        for (char& byte : text) {
            const auto code = static_cast<unsigned char>(byte);
            if (code < 32 || code == 127)
                byte = ' ';
        }
        return text;
    }

private:
    std::string m_strLine;
};
