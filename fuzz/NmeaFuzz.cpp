// A serial GPS stream: cut into sentences, each read through every sentence
// type the receiver knows and handed to the receiver itself.

#include "FuzzInput.h"
#include "NmeaFieldSum.h"
#include "NmeaLineAssembler.h"
#include "NmeaReceiver.h"
#include "ReceiverPort.h"

#include <algorithm>

namespace {

volatile double g_sink;

void ReadEverything(const std::string& text)
{
    g_sink = SumEveryNmeaField(CNmeaSentence(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No port opens at this path, so the receiver runs no thread of its own.
    static CNmeaReceiver receiver(SComSettings{"/nonexistent/gps", 4800, 8, 0, 0});
    CNmeaLineAssembler assembler;
    // Reads of varying size, as a port delivers them.
    for (std::size_t at = 0, step = 1; at < size; at += step, step = step % CReceiverPort::kReadBytes + 7) {
        assembler.Append(data + at, std::min(step, size - at));
        std::string sentence;
        while (assembler.Next(sentence)) {
            ReadEverything(sentence);
            receiver.ProcessSentence(sentence);
        }
    }
    ReadEverything(FuzzText(data, size));
    return 0;
}
