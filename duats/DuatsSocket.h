#pragma once
// The TCP line to the DUATS host. The connection is opened without blocking;
// a refused or failed connection, and a line the host closed or that broke,
// is reported as soon as the socket knows it.

#include "DuatsConnection.h"

#include <string>

class CDuatsSocket : public IDuatsConnection {
public:
    CDuatsSocket(const std::string& host, int port);
    ~CDuatsSocket() override;
    CDuatsSocket(const CDuatsSocket&) = delete;
    CDuatsSocket& operator=(const CDuatsSocket&) = delete;

    int ReadBytes(char* buffer, int size) override;
    void WriteBytes(const char* data, int length) override;
    std::string GetFailure() override;
    bool DoublesByte255() const override { return true; }
    bool IsModem() const override { return false; }

private:
    // True once connected; sets the failure when the connection failed.
    bool CheckConnected();
    void Fail(const std::string& why);
    void Close();

    int m_socket = -1;
    bool m_bConnected = false;
    std::string m_strFailure;
};
