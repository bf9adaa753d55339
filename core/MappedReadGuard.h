#pragma once
// Reading a mapped file that another program cuts short under the mapping
// raises SIGBUS. Data files are mostly replaced by renaming, which leaves an
// open file whole, but a copy over a file (a tool writing a data set, a
// plain copy by hand) shortens it in place.

#include <cstddef>
#include <functional>

// Hands take the count mapped bytes; false, rather than a crash, when a read
// of them finds the file shorter than it was when mapped. A fault anywhere
// else is handed on as if no guard were there.
bool TakeMappedBytesGuarded(const unsigned char* bytes, std::size_t count,
                            const std::function<void(const unsigned char* bytes)>& take);
