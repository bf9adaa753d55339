/*
 * Opens a connected master and slave, makes the slave raw and closes both at destruction.
 */
#include "PseudoTerminal.h"

#include <stdexcept>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

CPseudoTerminal::CPseudoTerminal()
{
    char name[128] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_path = name;
    termios tio{};
    tcgetattr(m_slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);
}

CPseudoTerminal::~CPseudoTerminal()
{
    CloseMaster();
    close(m_slave);
}

void CPseudoTerminal::CloseMaster()
{
    // The destructor calls this again after a hang-up, so a closed master is skipped.
    if (m_master >= 0)
        close(m_master);
    m_master = -1;
}
