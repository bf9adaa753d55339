#pragma once
// The content blocks of the navigation files (records, name offsets, name
// block) are stored with each byte XORed with a fixed byte and with its
// position in the block modulo 256, counted afresh for every block. The
// transformation is its own inverse: the same call scrambles and unscrambles.
// Data sets made for this program use this byte; it keeps the files from
// reading as plain text and protects nothing.

#include <cstddef>

constexpr unsigned char kNavDataScrambleByte = 0xC3;

void ScrambleNavBlock(unsigned char* bytes, std::size_t count);
// The same for count bytes at from, written to to (another block of count
// bytes, or from itself): one pass for a block read straight from a file.
void ScrambleNavBlock(const unsigned char* from, unsigned char* to, std::size_t count);
