#pragma once
// The zeroed memory behind an image's pixels. A block of several megabytes
// (a map picture) is mapped on its own, on huge pages where the system
// offers them, and faulted in by one call: filling it then costs a few page
// faults rather than thousands, which a virtual machine makes dear. Freeing
// it hands the memory straight back instead of leaving it to the allocator,
// which would keep a block of that size for itself after the first one.

#include <cstddef>

// What a block's pixels are for: drawn into (a block of several megabytes
// then has its memory put in at once), or only a picture's size that
// nothing draws into (a map build's picture whose pixels no one reads),
// which reads as zeroes, holds no memory until a pixel is written and is
// not counted among the bytes held below.
enum class EPixelUse { Drawn, SizeOnly };

// Null when the memory cannot be had.
int* AllocatePixelBlock(std::size_t bytes, EPixelUse use);
// The block of AllocatePixelBlock with the same byte count and use.
void FreePixelBlock(int* block, std::size_t bytes, EPixelUse use);
// A mapped block's memory goes back to the system while its addresses stay;
// it reads as zeroes until written. A small block is left as it is.
void DiscardPixelBlock(int* block, std::size_t bytes, EPixelUse use);

// The bytes of the pixel blocks held now, and the most held at once since
// the last ResetPixelBlockPeak: what a pass's pictures cost at their height,
// which the heap's own figures do not keep.
std::size_t PixelBlockBytesHeld();
std::size_t PixelBlockPeakBytes();
void ResetPixelBlockPeak();
