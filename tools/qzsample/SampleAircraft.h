#pragma once
// The sample data set's aircraft: a common four-seat single with the book
// figures of its class, so that a new user's times and fuel are real ones.

#include <string>

// The file name of the profile inside the data set's "Aircraft" folder.
extern const char* const kSampleAircraftFile;

// Writes the profile into the folder; false when it cannot be written.
bool WriteSampleAircraft(const std::string& folder);
