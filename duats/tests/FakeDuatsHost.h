#pragma once
// A DUATS host on 127.0.0.1 for one client, playing a script: it sends
// texts, awaits the client's lines and keeps them, holds until the test
// releases it, or hangs up.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SHostAction {
    enum EKind { Send, Expect, Hold, HangUp } kind;
    std::string text;
};

// The host asks: it sends the prompt and waits for any answer.
inline std::vector<SHostAction> Ask(const std::string& prompt)
{
    return {{SHostAction::Send, prompt}, {SHostAction::Expect, ""}};
}

class CFakeDuatsHost {
public:
    explicit CFakeDuatsHost(std::vector<SHostAction> script);
    ~CFakeDuatsHost();
    CFakeDuatsHost(const CFakeDuatsHost&) = delete;
    CFakeDuatsHost& operator=(const CFakeDuatsHost&) = delete;

    int Port() const { return m_port; }
    // Lets a Hold go on.
    void Release();
    // The lines the client sent, without their line ends.
    std::vector<std::string> Lines() const;

    // The log-on prompts as the host prints them, each answered by one line.
    static std::vector<SHostAction> LogOn();
    // The command prompt, then a line awaited.
    static std::vector<SHostAction> CommandPrompt();
    // The log-off after "#BYE\Y".
    static std::vector<SHostAction> LogOff();

private:
    void Serve(std::vector<SHostAction> script);
    bool ReadLine(int connection, std::string& line);

    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_bReleased = false;
    bool m_bStopping = false;
    std::vector<std::string> m_lines;
    std::string m_pending;
    bool m_bAfterReturn = false;
    std::thread m_thread;
};

std::vector<SHostAction> operator+(std::vector<SHostAction> a, const std::vector<SHostAction>& b);
