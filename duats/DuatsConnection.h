#pragma once
// The line to the DUATS host as a session sees it: bytes in, bytes out.

#include <string>

class IDuatsConnection {
public:
    virtual ~IDuatsConnection() = default;
    // Up to size bytes that have arrived, without waiting for more than a
    // short pause; 0 when none did.
    virtual int ReadBytes(char* buffer, int size) = 0;
    virtual void WriteBytes(const char* data, int length) = 0;
    // Why the connection could not be made or was lost (the host hung up),
    // for the pilot; empty while nothing has failed. A failed connection
    // delivers no further byte.
    virtual std::string GetFailure() = 0;
    // The host doubles each byte 255 of a picture on a TCP line.
    virtual bool DoublesByte255() const = 0;
    // Over a modem the host's closing text is not awaited.
    virtual bool IsModem() const = 0;
    // While the line is still being made the host cannot have said anything:
    // a silence then is not the host's.
    virtual bool IsConnecting() const { return false; }
};
