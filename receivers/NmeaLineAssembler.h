#pragma once
// Cuts the byte stream of a serial GPS into sentences, each from its "$"
// through its line feed. Whatever stands before a "$" is dropped, and so is a
// start that never ends within kMaxPending bytes, so a device that sends
// noise without line feeds cannot make the text grow.

#include <cstddef>
#include <cstdint>
#include <string>

class CNmeaLineAssembler {
public:
    // Far longer than any sentence a receiver sends.
    static constexpr size_t kMaxPending = 1024;

    // The bytes of one read, up to the first zero byte. Call Next until it
    // answers false after each Append.
    void Append(const std::uint8_t* bytes, size_t count);
    // The next complete sentence; false when none is complete yet.
    bool Next(std::string& sentence);

    size_t GetPendingSize() const { return m_text.size() - m_consumed; }

private:
    std::string m_text;
    // Bytes at the front already handed out; they go when Next runs dry, so
    // the text moves once a read rather than once a sentence.
    size_t m_consumed = 0;
};
