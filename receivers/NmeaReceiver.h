#pragma once
// An NMEA 0183 GPS on a serial port. The worker reads the port in small
// reads that never wait, cuts the stream into sentences, and writes what the
// RMC, GGA, GLL, VTG, GSA and GSV sentences carry into the snapshot, from
// whichever constellation's talker they come. Every sentence that passes its
// checksum is queued for the raw data window and makes the fix summary the
// status text, built when the text is asked for; sentences longer than the
// standard allows are dropped and counted there.

#include "ComSettings.h"
#include "GPSReceiver.h"
#include "NmeaSky.h"
#include "ReceiverPort.h"

#include <string>
#include <string_view>

class CNmeaGGA;
class CNmeaGLL;
class CNmeaGSA;
class CNmeaGSV;
class CNmeaRMC;
class CNmeaSentence;
class CNmeaVTG;

class CNmeaReceiver : public CGPSReceiver {
public:
    // Opens the port and starts reading; a port that cannot be opened is
    // reported (the failed step's code, then could-not-connect) and leaves
    // the receiver without a thread. idlePause waits between empty reads.
    explicit CNmeaReceiver(const SComSettings& settings, CReceiverPort::PauseFunction idlePause = {});
    ~CNmeaReceiver() override;

    // One sentence from its "$" through its line feed. A sentence that fails
    // its checksum, or whose type lacks a field it is read for, is dropped.
    void ProcessSentence(const std::string& text);

protected:
    void Run() override;
    std::string ComposeStatusText() const override;

private:
    // False for a GPS sentence too short for its type. The sentence's parse
    // passes on to the typed sentence.
    bool Apply(CNmeaSentence&& sentence);
    bool ApplyRMC(const CNmeaRMC& rmc);
    bool ApplyGGA(const CNmeaGGA& gga);
    bool ApplyGLL(const CNmeaGLL& gll);
    bool ApplyVTG(const CNmeaVTG& vtg);
    bool ApplyGSA(const CNmeaGSA& gsa);
    bool ApplyGSV(const CNmeaGSV& gsv);
    // The satellite slots become the sky's.
    void ShowSky();
    std::string FixText() const;

    CReceiverPort m_port;
    // The last GSA (and GGA for HDOP), written by the worker under the lock
    // for the status text.
    char m_fixMode = 'A';
    int m_fixType = 0;
    double m_pdop = -1.0;
    double m_hdop = -1.0;
    double m_vdop = -1.0;
    CNmeaSky m_sky{kSatelliteSlots};
    int m_tooLongSentences = 0;
};
