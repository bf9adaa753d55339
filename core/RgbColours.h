#pragma once
// Colours as 0xRRGGBB values, which the drawing code of every folder shares.

inline constexpr int kBlack = 0x000000;
inline constexpr int kWhite = 0xFFFFFF;
// The face of the program's dialogs and panels.
inline constexpr int kDialogFace = 0xD4D0C8;
// The colour the program's pictures and icons leave transparent.
inline constexpr int kTransparentKey = 0xFAFAFF;
