#include "XMWindList.h"

#include "XMProductType9.h"

namespace {

// The slot of a level in thousands of feet, or -1.
int SlotOfLevel(int thousandsFt)
{
    if (thousandsFt < 0 || thousandsFt > 42 || thousandsFt % 3 != 0)
        return -1;
    return thousandsFt / 3;
}

} // namespace

CXMWindList::~CXMWindList()
{
    for (CXMProductType9*& product : m_levels) {
        delete product;
        product = nullptr;
    }
}

void CXMWindList::StoreLevel(CXMProductType9* product)
{
    if (!product)
        return;
    const int slot = SlotOfLevel(product->GetAltitudeLevel());
    if (slot < 0) {
        delete product;
        return;
    }
    delete m_levels[slot];
    m_levels[slot] = product;
}

CXMProductType9* CXMWindList::GetAtAltitude(int altitudeFt) const
{
    if (altitudeFt == 0 || altitudeFt == 1)
        return m_levels[0];
    if (altitudeFt % 1000 != 0)
        return nullptr;
    const int slot = SlotOfLevel(altitudeFt / 1000);
    return slot > 0 ? m_levels[slot] : nullptr;
}
