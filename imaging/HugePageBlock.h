#pragma once
// Large blocks mapped from the system on a huge-page boundary, so that
// filling one takes a page fault per whole 2 MB of it rather than one per
// 4 kB, and their pages are put in as they are mapped.

#include <cstddef>

// The huge pages of the machines we run on. Elsewhere a block still works,
// page by page.
constexpr std::size_t kHugePageBytes = 2 * 1024 * 1024;

// When a block's pages are put in: all at once as it is mapped, for a block
// filled whole as soon as it is taken; or each as it is first written, for
// one that may never be (a picture kept for its size), which then holds no
// memory.
enum class EPagesIn { AtOnce, AsWritten };

// A block of bytes on a huge-page boundary, mapped to the small page of its
// last byte, which the system fills with huge pages where whole ones fit.
// Throws std::bad_alloc when the system has no room for it.
void* MapHugePageBlock(std::size_t bytes, EPagesIn pagesIn = EPagesIn::AtOnce);
void UnmapHugePageBlock(void* block, std::size_t bytes);
// The block's pages go back to the system while its addresses stay; it
// reads as zeroes until written.
void DiscardHugePageBlock(void* block, std::size_t bytes);
