#pragma once
// The PPM model's one memory block and its sub-allocator.
//
// Layout from low to high addresses: the text area (the symbols seen so far,
// growing up from the start), then the units area. Statistics are taken from
// the low end of the free units (loUnit up), contexts from the high end
// (hiUnit down). Freed blocks go to one free list per size class; when a class
// runs dry the free blocks are glued together, and as a last resort units are
// taken from the top of the text area.

#include "PpmTables.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CPpmMemory {
public:
    // Reserves the block; false when it cannot be had. The bytes are not
    // touched, so only the memory the model really uses becomes resident.
    bool Allocate(std::uint32_t sizeBytes);

    // Empties the block: the text area at its start, every unit free.
    void Reset();

    std::uint32_t Size() const { return m_size; }
    std::uint32_t Ref(const void* p) const
    {
        return std::uint32_t(static_cast<const std::uint8_t*>(p) - m_base.get());
    }
    std::uint8_t* Ptr(std::uint32_t ref) const { return m_base.get() + ref; }
    SPpmContext* Context(std::uint32_t ref) const { return reinterpret_cast<SPpmContext*>(Ptr(ref)); }
    SPpmState* States(std::uint32_t ref) const { return reinterpret_cast<SPpmState*>(Ptr(ref)); }
    // True when the reference points into the text area rather than at a context.
    bool IsText(std::uint32_t ref) const { return Ptr(ref) < m_unitsStart; }

    // Units for nu states' worth of statistics, by size class; null when full.
    void* AllocUnits(unsigned index);
    // One unit for a new context; null when full.
    void* AllocContext();
    // Moves a block of oldNU units to one of oldNU + 1 when its class changes;
    // returns the block to use, or null when full (the old block is kept).
    void* GrowUnits(void* block, unsigned oldNU);
    void* ShrinkUnits(void* block, unsigned oldNU, unsigned newNU);
    void FreeUnits(void* block, unsigned nu);
    // Frees one unit; the unit just above the text area goes back to the text.
    void SpecialFreeUnit(void* block);
    // Moves a block lying close above the text area to a free block higher up.
    void* MoveUnitsUp(void* block, unsigned nu);
    // Gives the free blocks just above the text area back to the text area.
    void ExpandTextArea();
    // Bytes held by contexts and statistics.
    std::uint32_t UsedBytes() const;

    // Restart and cut-off: the text area begins anew at offset from its start.
    void ResetText(unsigned offset) { m_text = m_textStart + offset; }
    void ResetGlue() { m_glueCount = 0; }
    // Frozen model: the glue counter's odd nudge after every failed allocation.
    void NudgeGlue() { m_glueCount += !(m_stamps[1] & 1); }

    std::uint8_t* m_text = nullptr;
    std::uint8_t* m_unitsStart = nullptr;

private:
    static unsigned UnitsOf(unsigned index) { return PpmTables().indexToUnits[index]; }
    static unsigned IndexOf(unsigned nu) { return PpmTables().unitsToIndex[nu - 1]; }
    SPpmNode* Node(std::uint32_t ref) const { return reinterpret_cast<SPpmNode*>(Ptr(ref)); }

    void InsertNode(void* block, unsigned index);
    void* RemoveNode(unsigned index);
    void SplitBlock(void* block, unsigned oldIndex, unsigned newIndex);
    void GlueFreeBlocks();
    void* AllocUnitsRare(unsigned index);

    std::unique_ptr<std::uint8_t[]> m_base;
    std::uint32_t m_size = 0;
    std::uint8_t* m_textStart = nullptr;
    std::uint8_t* m_loUnit = nullptr;
    std::uint8_t* m_hiUnit = nullptr;
    std::uint32_t m_glueCount = 0;
    std::uint32_t m_freeList[kPpmUnitClasses] = {};
    std::uint32_t m_stamps[kPpmUnitClasses] = {};
};
