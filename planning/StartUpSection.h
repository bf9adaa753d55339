#pragma once
// The section of the application profile that keeps what the next start
// begins with: the trip's aircraft, altitude and souls, the pilot.

inline constexpr char kStartUpSection[] = "StartUp";
