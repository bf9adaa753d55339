#pragma once
// What the receiver tests share: the settings that open a test device, NMEA
// sentences framed with their checksum, and the raw data window's view of a
// receiver.

#include "ComSettings.h"

#include <string>
#include <vector>

class CGPSReceiver;

// The device's path (a pseudo-terminal, or a path meant to fail) at the speed given.
SComSettings PortSettings(const std::string& path, int baudRate = 4800);

// "$", the body, "*", its checksum and the line end.
std::string FramedSentence(const std::string& body, const char* lineEnd = "\r\n");

// Every queued raw message, oldest first; the queue is empty afterwards.
std::vector<std::string> DrainRawMessages(CGPSReceiver& receiver);
