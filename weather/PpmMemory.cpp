#include "PpmMemory.h"

#include <cstring>
#include <new>

namespace {

// Stamp of a free block; a context or a state never starts with these bytes
// (frequencies and flags never reach 0xFF).
constexpr std::uint32_t kFreeStamp = 0xFFFFFFFFu;

std::uint32_t UnitBytes(unsigned nu)
{
    return std::uint32_t(nu) * kPpmUnitSize;
}

} // namespace

bool CPpmMemory::Allocate(std::uint32_t sizeBytes)
{
    // A lead-in of 1 to 4 bytes keeps every reference above 0 (0 means none)
    // and puts the top of the units area on a 4-byte boundary.
    const std::uint32_t leadIn = 4 - (sizeBytes & 3);
    m_base.reset(new (std::nothrow) std::uint8_t[std::size_t(sizeBytes) + leadIn]);
    if (!m_base) {
        m_size = 0;
        return false;
    }
    m_size = sizeBytes;
    m_textStart = m_base.get() + leadIn;
    return true;
}

void CPpmMemory::Reset()
{
    std::memset(m_freeList, 0, sizeof(m_freeList));
    std::memset(m_stamps, 0, sizeof(m_stamps));
    m_text = m_textStart;
    m_hiUnit = m_textStart + m_size;
    m_loUnit = m_unitsStart = m_hiUnit - m_size / 8 / kPpmUnitSize * 7 * kPpmUnitSize;
    m_glueCount = 0;
}

void CPpmMemory::InsertNode(void* block, unsigned index)
{
    SPpmNode* node = static_cast<SPpmNode*>(block);
    node->stamp = kFreeStamp;
    node->next = m_freeList[index];
    node->nu = UnitsOf(index);
    m_freeList[index] = Ref(block);
    ++m_stamps[index];
}

void* CPpmMemory::RemoveNode(unsigned index)
{
    SPpmNode* node = Node(m_freeList[index]);
    m_freeList[index] = node->next;
    --m_stamps[index];
    return node;
}

void CPpmMemory::SplitBlock(void* block, unsigned oldIndex, unsigned newIndex)
{
    const unsigned nu = UnitsOf(oldIndex) - UnitsOf(newIndex);
    std::uint8_t* rest = static_cast<std::uint8_t*>(block) + UnitBytes(UnitsOf(newIndex));
    unsigned index = IndexOf(nu);
    if (UnitsOf(index) != nu) {
        // No class of exactly nu units: free the largest class below it and
        // the few units left over.
        const unsigned below = UnitsOf(--index);
        InsertNode(rest + UnitBytes(below), nu - below - 1);
    }
    InsertNode(rest, index);
}

void CPpmMemory::GlueFreeBlocks()
{
    m_glueCount = 1 << 13;
    std::memset(m_stamps, 0, sizeof(m_stamps));

    // A guard at loUnit stops the merge there; the top unit always holds the
    // order-0 context, so nothing above needs one.
    if (m_loUnit != m_hiUnit)
        reinterpret_cast<SPpmNode*>(m_loUnit)->stamp = 0;

    // Chain every free block into one list, merging each with the free
    // blocks that follow it directly in memory.
    std::uint32_t head = 0;
    std::uint32_t* link = &head;
    for (unsigned i = 0; i < kPpmUnitClasses; ++i) {
        std::uint32_t next = m_freeList[i];
        m_freeList[i] = 0;
        while (next != 0) {
            SPpmNode* node = Node(next);
            if (node->nu != 0) {
                *link = next;
                link = &node->next;
                for (SPpmNode* after = node + node->nu; after->stamp == kFreeStamp; after = node + node->nu) {
                    node->nu += after->nu;
                    after->nu = 0;
                }
            }
            next = node->next;
        }
    }
    *link = 0;

    // Hand the merged blocks back to the lists of their size classes.
    while (head != 0) {
        SPpmNode* node = Node(head);
        head = node->next;
        unsigned nu = node->nu;
        if (nu == 0)
            continue;
        for (; nu > 128; nu -= 128, node += 128)
            InsertNode(node, kPpmUnitClasses - 1);
        unsigned index = IndexOf(nu);
        if (UnitsOf(index) != nu) {
            const unsigned below = UnitsOf(--index);
            InsertNode(node + below, nu - below - 1);
        }
        InsertNode(node, index);
    }
}

void* CPpmMemory::AllocUnitsRare(unsigned index)
{
    if (m_glueCount == 0) {
        GlueFreeBlocks();
        if (m_freeList[index] != 0)
            return RemoveNode(index);
    }
    unsigned larger = index;
    do {
        if (++larger == kPpmUnitClasses) {
            // Last resort: the top of the text area.
            const std::uint32_t bytes = UnitBytes(UnitsOf(index));
            --m_glueCount;
            if (std::uint32_t(m_unitsStart - m_text) > bytes) {
                m_unitsStart -= bytes;
                return m_unitsStart;
            }
            return nullptr;
        }
    } while (m_freeList[larger] == 0);
    void* block = RemoveNode(larger);
    SplitBlock(block, larger, index);
    return block;
}

void* CPpmMemory::AllocUnits(unsigned index)
{
    if (m_freeList[index] != 0)
        return RemoveNode(index);
    const std::uint32_t bytes = UnitBytes(UnitsOf(index));
    if (bytes <= std::uint32_t(m_hiUnit - m_loUnit)) {
        void* block = m_loUnit;
        m_loUnit += bytes;
        return block;
    }
    return AllocUnitsRare(index);
}

void* CPpmMemory::AllocContext()
{
    if (m_hiUnit != m_loUnit) {
        m_hiUnit -= kPpmUnitSize;
        return m_hiUnit;
    }
    if (m_freeList[0] != 0)
        return RemoveNode(0);
    return AllocUnitsRare(0);
}

void* CPpmMemory::GrowUnits(void* block, unsigned oldNU)
{
    const unsigned index = IndexOf(oldNU);
    if (index == IndexOf(oldNU + 1))
        return block;
    void* grown = AllocUnits(index + 1);
    if (!grown)
        return nullptr;
    std::memcpy(grown, block, UnitBytes(oldNU));
    InsertNode(block, index);
    return grown;
}

void* CPpmMemory::ShrinkUnits(void* block, unsigned oldNU, unsigned newNU)
{
    const unsigned oldIndex = IndexOf(oldNU);
    const unsigned newIndex = IndexOf(newNU);
    if (oldIndex == newIndex)
        return block;
    if (m_freeList[newIndex] != 0) {
        void* smaller = RemoveNode(newIndex);
        std::memcpy(smaller, block, UnitBytes(newNU));
        InsertNode(block, oldIndex);
        return smaller;
    }
    SplitBlock(block, oldIndex, newIndex);
    return block;
}

void CPpmMemory::FreeUnits(void* block, unsigned nu)
{
    InsertNode(block, IndexOf(nu));
}

void CPpmMemory::SpecialFreeUnit(void* block)
{
    if (block != m_unitsStart) {
        InsertNode(block, 0);
        return;
    }
    // Marked free so that a context still pointing here as its suffix can
    // tell (the frozen model's clean-up looks for it).
    static_cast<SPpmNode*>(block)->stamp = kFreeStamp;
    m_unitsStart += kPpmUnitSize;
}

void* CPpmMemory::MoveUnitsUp(void* block, unsigned nu)
{
    const unsigned index = IndexOf(nu);
    if (static_cast<std::uint8_t*>(block) > m_unitsStart + 16 * 1024 || Ref(block) > m_freeList[index])
        return block;
    void* higher = RemoveNode(index);
    std::memcpy(higher, block, UnitBytes(nu));
    if (block != m_unitsStart)
        InsertNode(block, index);
    else
        m_unitsStart += UnitBytes(UnitsOf(index));
    return higher;
}

void CPpmMemory::ExpandTextArea()
{
    std::uint32_t count[kPpmUnitClasses] = {};
    if (m_loUnit != m_hiUnit)
        reinterpret_cast<SPpmNode*>(m_loUnit)->stamp = 0;

    // Free blocks directly above the text area join it; they are marked with
    // stamp 0 and then taken out of their free lists.
    SPpmNode* node = reinterpret_cast<SPpmNode*>(m_unitsStart);
    while (node->stamp == kFreeStamp) {
        node->stamp = 0;
        ++count[IndexOf(node->nu)];
        node += node->nu;
    }
    m_unitsStart = reinterpret_cast<std::uint8_t*>(node);

    for (unsigned i = 0; i < kPpmUnitClasses; ++i) {
        std::uint32_t* link = &m_freeList[i];
        while (count[i] != 0) {
            SPpmNode* listed = Node(*link);
            if (listed->stamp == 0) {
                *link = listed->next;
                --m_stamps[i];
                --count[i];
            } else {
                link = &listed->next;
            }
        }
    }
}

std::uint32_t CPpmMemory::UsedBytes() const
{
    std::uint32_t freeUnits = 0;
    for (unsigned i = 0; i < kPpmUnitClasses; ++i)
        freeUnits += m_stamps[i] * UnitsOf(i);
    return m_size - std::uint32_t(m_hiUnit - m_loUnit) - std::uint32_t(m_unitsStart - m_text)
           - UnitBytes(freeUnits);
}
