#pragma once
// The two number forms of GRIB edition 1 messages: big-endian integers (with
// GRIB's sign-and-magnitude for signed fields) and IBM single-precision reals.
// Callers check that the bytes read lie inside their buffer.

#include <cstddef>

// The big-endian integer of byteCount (1 to 4) bytes from buffer + offset.
// With isSigned, a set top bit of the first byte is the sign: it is cleared
// and the result negated.
long ReadBigEndian(const unsigned char* buffer, std::size_t offset, int byteCount, bool isSigned);

// The value of the four bytes of an IBM single-precision real (sign, base-16
// exponent biased by 64, 24-bit fraction), rounded to a float. A value beyond
// the float range is an infinity of its sign.
float IbmFloatToFloat(const unsigned char bytes[4]);
