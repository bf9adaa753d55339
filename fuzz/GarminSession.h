#pragma once
// The session a Garmin receiver runs with its device, over whatever link the
// device's bytes come in by: identification, the time and position requests
// and the PVT stream.

class CGarminProtocolEngine;

void RunGarminSession(CGarminProtocolEngine& device);
