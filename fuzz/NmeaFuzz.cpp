// A serial GPS stream: cut into sentences, each read through every sentence
// type the receiver knows and handed to the receiver itself; and the same
// stream as a Garmin set's simple text output, one sentence a line.

#include "FuzzInput.h"
#include "GarminSimpleTextReceiver.h"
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

void ReadSimpleText(const std::string& text)
{
    static CGarminSimpleTextReceiver receiver(SComSettings{"/nonexistent/gps", 9600, 8, 0, 0});
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1);
        const std::size_t at = text.rfind('@', end);
        if (at != std::string::npos && at >= start) {
            try {
                receiver.ParseSentence(text.substr(at, end - at + 1));
            } catch (...) {
                // Too short to hold its fields: the receiver drops it.
            }
        }
        start = end + 1;
    }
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
    ReadSimpleText(FuzzText(data, size));
    return 0;
}
