#pragma once
// The pseudo-terminal under a fake serial device: the receiver under test
// opens the slave by its path and the device talks through the master. The
// slave is held open, and raw, so that the line stays up between the
// receiver's opens and no byte is taken as a control character.

#include <string>

class CPseudoTerminal {
public:
    // Throws when the system has no pseudo-terminal to give.
    CPseudoTerminal();
    ~CPseudoTerminal();
    CPseudoTerminal(const CPseudoTerminal&) = delete;
    CPseudoTerminal& operator=(const CPseudoTerminal&) = delete;

    const std::string& GetPath() const { return m_path; }
    // -1 once the master is closed.
    int GetMaster() const { return m_master; }
    // Closes the master: the line hangs up, as pulling the cable would.
    void CloseMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};
