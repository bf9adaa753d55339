#pragma once
// What the receiver tests share: the settings that open a test device, NMEA
// sentences framed with their checksum, and the raw data window's view of a
// receiver.

#include "ComSettings.h"

#include <string>
#include <vector>

class CGPSReceiver;

// A whole RMC sentence with its checksum: a valid fix at 48 07.038 N 11 31.000 E.
inline const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";

// The device's path (a pseudo-terminal, or a path meant to fail) at the speed given.
SComSettings PortSettings(const std::string& path, int baudRate = 4800);

// "$", the body, "*", its checksum and the line end.
std::string FramedSentence(const std::string& body, const char* lineEnd = "\r\n");

// Every queued raw message, oldest first; the queue is empty afterwards.
std::vector<std::string> DrainRawMessages(CGPSReceiver& receiver);
