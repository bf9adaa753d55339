/*
 * Send and HangUp append to one queue, and WriterLoop takes its items from the front on its own
 * thread and writes them into the master. One mutex guards the queue and both flags. One condition
 * variable announces the changes, so each wait checks its own predicate.
 */
#include "PtyDevice.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

CPtyDevice::CPtyDevice()
{
    // The writer never blocks, so a reader that stopped reading cannot keep
    // the device from ending.
    const int master = m_terminal.GetMaster();
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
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
        // Set under the same lock as the pop, so Flush cannot see an empty queue while the item is
        // still being written.
        m_busy = true;
        const int master = m_terminal.GetMaster();
        // Quitting locks the same mutex, so holding it through the write would deadlock.
        lock.unlock();
        // Bytes queued behind a hang-up are dropped here, and Flush still finishes.
        if (master >= 0 && item) {
            size_t written = 0;
            while (written < item->size() && !Quitting()) {
                const ssize_t n = write(master, item->data() + written, item->size() - written);
                if (n > 0) {
                    written += static_cast<size_t>(n);
                } else if (n < 0 && errno == EAGAIN) {
                    // The terminal's buffer is full: wait at most 20 ms for room, then look at
                    // m_quit again.
                    pollfd wait{master, POLLOUT, 0};
                    poll(&wait, 1, 20);
                } else {
                    break;
                }
            }
        }
        lock.lock();
        // A hang-up drops what the reader has not taken yet, as pulling the
        // cable would.
        if (!item)
            m_terminal.CloseMaster();
        m_busy = false;
        m_changed.notify_all();
    }
}
