#pragma once
// A thread's queue of posted messages: any thread posts, the owner waits.

#include "Types.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

struct MSG {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class CMessageQueue {
public:
    void Post(const MSG& msg);
    // Waits for the next message; returns false when it is WM_QUIT.
    bool Get(MSG& msg);
    // Takes the next message if one is waiting.
    bool Peek(MSG& msg);
    // Waits until a message is waiting or the deadline passes; true for a message.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);
    bool IsEmpty() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<MSG> m_messages;
};
