#pragma once
// A lock by name that one running program holds, so that a second start of
// the same program learns that the first is running. It is an exclusive
// flock on "<name>.lock" in a folder of the user's: the lock ends with the
// holder, even when the holder crashes, and programs it starts do not inherit it.

#include <string>

class CInstanceLock {
public:
    // Tries to take the lock in folder (DefaultFolder() when empty), making
    // the folder when missing.
    explicit CInstanceLock(const std::string& name, const std::string& folder = {});
    // Gives the lock back.
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // True when another holder had the lock. When the lock file cannot be
    // made at all no one is taken to be running.
    bool IsAnotherInstanceRunning() const { return m_anotherRunning; }

    // The configuration folder's Quazel, where the settings file lies.
    static std::string DefaultFolder();

private:
    int m_fd = -1;
    bool m_anotherRunning = false;
};
