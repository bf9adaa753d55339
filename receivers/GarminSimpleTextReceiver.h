#pragma once
// A Garmin GPS set to its simple text output on a serial port: one
// fixed-column sentence a second from "@" to its line end, giving time,
// position, fix kind, position error and the horizontal velocity. Nothing
// is sent to the device.

#include "ComSettings.h"
#include "GPSReceiver.h"
#include "ReceiverPort.h"

#include <string>

class CGarminSimpleTextReceiver : public CGPSReceiver {
public:
    // Characters a sentence needs after its line end is cut.
    static constexpr size_t kMinimumSentence = 50;
    // Text kept while no sentence completes: a sentence is 57 characters.
    static constexpr size_t kMaxPending = 512;

    explicit CGarminSimpleTextReceiver(const SComSettings& settings);
    ~CGarminSimpleTextReceiver() override;

    // Decodes one sentence, from "@" through its line end, into the
    // snapshot. Throws for a sentence too short to hold its fields.
    void ParseSentence(const std::string& sentence);

protected:
    void Run() override;

private:
    void ParseWhole(std::string& pending);

    CReceiverPort m_port;
};
