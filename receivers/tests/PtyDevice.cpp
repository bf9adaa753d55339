#include "PtyDevice.h"

#include <stdexcept>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

CPtyDevice::CPtyDevice()
{
    char name[128] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_path = name;
    // The writer never blocks, so a reader that stopped reading cannot keep
    // the device from ending.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_writer = std::thread([this] { WriterLoop(); });
}

CPtyDevice::~CPtyDevice()
{
    {
        // What the reader never took is dropped.
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_writer.join();
    if (m_master >= 0)
        close(m_master);
    close(m_slave);
}

void CPtyDevice::Send(const std::string& bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.emplace_back(bytes);
    }
    m_changed.notify_all();
}

void CPtyDevice::HangUp()
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.emplace_back(std::nullopt);
    }
    m_changed.notify_all();
}

void CPtyDevice::Flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

bool CPtyDevice::Quitting()
{
    std::lock_guard lock(m_mutex);
    return m_quit;
}

void CPtyDevice::WriterLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_quit)
            return;
        std::optional<std::string> item = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        const int master = m_master;
        lock.unlock();
        if (master >= 0 && item) {
            size_t written = 0;
            while (written < item->size() && !Quitting()) {
                const ssize_t n = write(master, item->data() + written, item->size() - written);
                if (n > 0) {
                    written += static_cast<size_t>(n);
                } else if (n < 0 && errno == EAGAIN) {
                    pollfd wait{master, POLLOUT, 0};
                    poll(&wait, 1, 20);
                } else {
                    break;
                }
            }
        }
        lock.lock();
        if (!item && m_master >= 0) {
            // A hang-up drops what the reader has not taken yet, as pulling
            // the cable would.
            close(m_master);
            m_master = -1;
        }
        m_busy = false;
        m_changed.notify_all();
    }
}
