#pragma once
// A disk with little room left, for the writers that must cope with a full
// one. While an object lives, writes to files below its folder stop as on a
// real disk once they have used the bytes it leaves free: a write is cut at
// the last free byte and the next one fails with ENOSPC ("No space left on
// device"); MakeRoom frees more. A test program linked with
// qz_testing_fileops takes the C library's write here; any other file, and
// every file while no object lives, is written by the C library's own.

#include <cstdint>
#include <string>

class CSmallDisk {
public:
    // folder: the disk's folder (a Linux path); nothing else is limited.
    CSmallDisk(const std::string& folder, std::uint64_t freeBytes);
    ~CSmallDisk();
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    // As a pilot deleting files elsewhere on the disk would.
    void MakeRoom(std::uint64_t bytes);
};
