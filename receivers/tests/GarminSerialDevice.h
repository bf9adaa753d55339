#pragma once
// A Garmin device on a pseudo-terminal, speaking the serial link: it reads
// the frames the receiver writes, records the packets, acknowledges them and
// answers through a handler the test gives. Everything runs on the device's
// own thread.

#include "GarminDataPacket.h"
#include "PseudoTerminal.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CGarminSerialDevice {
public:
    using Bytes = std::vector<std::uint8_t>;
    struct SPacket {
        int id;
        Bytes data;
        bool operator==(const SPacket&) const = default;
    };
    // What the device writes after its acknowledgement of a packet, or when
    // the receiver refused one with a NAK: framed packets or noise, in order.
    using Handler = std::function<Bytes(const SPacket& packet)>;

    explicit CGarminSerialDevice(Handler handler);
    ~CGarminSerialDevice();
    CGarminSerialDevice(const CGarminSerialDevice&) = delete;
    CGarminSerialDevice& operator=(const CGarminSerialDevice&) = delete;

    const std::string& GetPath() const { return m_terminal.GetPath(); }
    // Every packet received, acknowledgements included, in order.
    std::vector<SPacket> Received() const;
    // Writes bytes of the device's own accord; what the line has taken no
    // room for within kStalledLineMs is dropped.
    void Write(const Bytes& bytes);
    static constexpr int kStalledLineMs = 1000;
    // Closes the master: the line hangs up.
    void HangUp();
    // The next packets to answer with a NAK instead of an ACK.
    void RefuseNext(int count) { m_refusals = count; }

private:
    void Loop();

    Handler m_handler;
    CPseudoTerminal m_terminal;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_refusals{0};
    // m_mutex guards the master and the packets received; m_writeMutex keeps
    // each write whole, and is held while a write waits for room, so the
    // device's reading never waits behind a stalled line.
    mutable std::mutex m_mutex;
    std::mutex m_writeMutex;
    std::vector<SPacket> m_received;
    std::thread m_thread;
};
