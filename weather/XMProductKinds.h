#pragma once
// The kinds of satellite-weather product the program keeps: for each, the
// product type in the first byte of its file, the notification code posted
// when it is updated, how a new product replaces the held one, and the
// class that reads it.

#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>
#include <span>

enum class EXMFiling {
    kNewer,   // kept only when stamped later than the held one
    kAlways,  // replaces the held one whatever their times
    kWinds,   // filed by altitude in the wind list, whatever the times
};

struct SXMProductKind {
    int type;
    int code;
    EXMFiling filing;
    // Reads a block of this type; null while the program has no reader for it.
    CXMDataBlock* (*create)(const std::uint8_t* block, std::size_t length);
    // Whether a product is of this kind's class; null like create.
    bool (*isKind)(const CXMDataBlock* product);
};

// Every kind, in the order of the store's members.
std::span<const SXMProductKind> GetXMProductKinds();
// Null when no kind has that type (or code).
const SXMProductKind* FindXMKindByType(int type);
const SXMProductKind* FindXMKindByCode(int code);
