#pragma once
// The serial settings a receiver opens its port with, kept by the GPS and
// traffic preferences. Parity and stop bits keep the codes the preferences
// file stores.

#include <cstdint>
#include <string>

struct SComSettings {
    std::string portName = "COM1";      // a listed port name, or COMn for ttyS(n-1)
    std::int32_t baudRate = 4800;
    std::uint8_t byteSize = 8;
    std::uint8_t parity = 0;            // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t stopBits = 0;          // 0 one, 1 one and a half, 2 two
};
