#pragma once
// Reading the content of the navigation files that have a layout of their own
// (obstacles, airways, airspace): 32-bit counts and the scrambled blocks they
// count. Every count is checked against what is left of the file before
// anything is allocated for it, and the first problem stops the reading; a
// file that fails reads as missing, with one line in the log.

#include "ByteOrder.h"
#include "NavBytes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDataFileAccess;
class CFile;

class CNavBlockReader {
public:
    explicit CNavBlockReader(CFile& file) : m_file(file) {}

    bool Int(std::int32_t& value, const char* what);
    // A count of items of itemBytes each, then the scrambled block of them,
    // returned unscrambled.
    bool Block(std::int32_t& count, int itemBytes, std::vector<unsigned char>& block, const char* what);
    // The same, read into a block that is not zero-filled first.
    bool Block(std::int32_t& count, int itemBytes, NavBytes& block, const char* what);
    // The same block handed to take unscrambled in pieces of whole items, so
    // that nothing its size is held; take returns false to stop (the result
    // is then false, with no problem of the reader's).
    bool BlockInPieces(std::int32_t& count, int itemBytes, const char* what,
                       const std::function<bool(const unsigned char* piece, int items)>& take);
    // Keeps the first problem; always false.
    bool Fail(const std::string& problem);
    const std::string& GetProblem() const { return m_problem; }

private:
    std::uint64_t Left() const;
    // Reads the count, then sizes the block with sizeTo, which returns where
    // the items go, and fills it.
    bool CountedBlock(std::int32_t& count, int itemBytes, const char* what,
                      const std::function<unsigned char*(std::size_t bytes)>& sizeTo);

    CFile& m_file;
    std::string m_problem;
};

// Opens fileName of fileId below the data root and hands it to read, which
// returns the empty text or the first problem it met. False when there is no
// access, the file is missing (quietly), or reading it failed (logged).
bool ReadNavFile(const CDataFileAccess* access, std::int32_t fileId, const std::string& dataRoot,
                 const std::string& fileName, const std::function<std::string(CNavBlockReader&)>& read);

// The zero-terminated text of a field of fieldBytes; a field without a zero
// gives all its bytes.
std::string NavText(const unsigned char* p, std::size_t fieldBytes);

// The latitude search of the latitude-sorted blocks: the index just before the
// first item at or above the latitude (the last item counting as that when
// none is), 0 for none, so that a scan starting there meets every item at or
// above it. latitudeOf gives item i's latitude in degrees.
template <typename LatitudeOf>
int FindSortedLatitudeIndex(int count, double latitude, const LatitudeOf& latitudeOf)
{
    int first = 0, left = count;   // the first item at or above the latitude
    while (left > 0) {
        const int step = left / 2;
        if (latitudeOf(first + step) < latitude) {
            first += step + 1;
            left -= step + 1;
        } else {
            left = step;
        }
    }
    const int last = count > 0 ? count - 1 : 0;
    return std::max(0, std::min(first, last) - 1);
}
