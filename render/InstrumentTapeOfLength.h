#pragma once
// The instruments' tapes are made for a length: a tape is made again when the
// window's length changes, and kept otherwise.

#include <memory>

// How thick the tapes are: the compass across the top, the others upright.
constexpr int kCompassThickness = 40;
constexpr int kSideTapeThickness = 90;

template <class Tape>
Tape& TapeOfLength(std::unique_ptr<Tape>& tape, int length, int thickness)
{
    if (!tape || tape->GetLength() != length)
        tape = std::make_unique<Tape>(length, thickness);
    return *tape;
}
