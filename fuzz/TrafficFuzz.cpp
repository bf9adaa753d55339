// The traffic receiver's byte stream: frames found among noise across reads
// and decoded.

#include "RootTime.h"
#include "ZaonFrame.h"
#include "ZaonFrameScanner.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CZaonFrameScanner scanner;
    const CRootTime time;
    volatile int sink = 0;
    // Reads of varying size, as the socket delivers them.
    std::size_t read = 5;
    for (std::size_t at = 0; at < size; at += read, read = read * 3 % 97 + 1) {
        read = std::min({read, size - at, scanner.GetFreeSize()});
        std::memcpy(scanner.GetFreeSpace(), data + at, read);
        scanner.Scan(read, [&](const std::uint8_t* frame) {
            const SZaonFrame decoded = DecodeZaonFrame(frame, time);
            sink = sink + decoded.pressureAltitudeFt + int(decoded.host.size());
        });
    }
    return 0;
}
