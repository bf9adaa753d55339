#pragma once
// A serial device on a pseudo-terminal: the receiver under test opens the
// slave by its path, and the device writes into the master. Writes run on the
// device's own thread, in order, because a large write into the master from
// the reading thread can block both sides.

#include "PseudoTerminal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CPtyDevice {
public:
    CPtyDevice();
    // Ends the writer, dropping what it has not sent yet.
    ~CPtyDevice();
    CPtyDevice(const CPtyDevice&) = delete;
    CPtyDevice& operator=(const CPtyDevice&) = delete;

    const std::string& GetPath() const { return m_terminal.GetPath(); }

    // Queues bytes for the device to send.
    void Send(const std::string& bytes);
    // Queues the unplugging: the master closes after what was queued before.
    void HangUp();
    // Waits until everything queued so far has been written.
    void Flush();

private:
    void WriterLoop();
    bool Quitting();

    CPseudoTerminal m_terminal;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // An empty optional asks for the hang-up.
    std::deque<std::optional<std::string>> m_queue;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_writer;
};
