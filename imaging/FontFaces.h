#pragma once
// The faces the program draws text with are named by their Windows names.
// This is the one place that says which installed free font stands in for
// each: Liberation Sans for Arial and Liberation Mono for Courier New, which
// share their metrics, so that text measures as the layouts were made for;
// the symbol face has no free twin, so its characters are drawn from DejaVu
// Sans at their Unicode equivalents.

#include <string>

inline constexpr const char* kFaceArial = "Arial";
inline constexpr const char* kFaceArialBold = "Arial Bold";
inline constexpr const char* kFaceSymbols = "Wingdings";
inline constexpr const char* kFaceCourier = "Courier New";

// The fontconfig pattern of the font that draws the face. A name that is not
// one of the faces above is taken as a pattern itself.
std::string FontPatternOf(const std::string& face);

// The text as the renderer takes it (UTF-8). Text is in the Windows code
// page; for the symbol face each character is its symbol's Unicode
// equivalent, and a character without one is left out rather than drawn as
// the letter it shares a code with.
std::string FontTextOf(const std::string& face, const std::string& text);
