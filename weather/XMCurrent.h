#pragma once
// The store of current satellite-weather products: the newest usable product
// of each kind, filed by the polling thread and read by the main thread.
//
// Readers take the store's lock (Lock/Unlock), use the products they need and
// unlock before returning; no product pointer is kept past the unlock, since
// the polling thread may replace and delete a product as soon as the lock is
// free. The accessors themselves do not lock.

#include "CoreThreadObject.h"

#include <atomic>
#include <cstdint>
#include <vector>

class CXMDataBlock;
class CXMProductType1;
class CXMProductType12;
class CXMProductType13;
class CXMProductType15;
class CXMProductType16;
class CXMProductType18;
class CXMProductType27;
class CXMProductType28;
class CXMProductType2;
class CXMProductType31;
class CXMProductType34;
class CXMProductType35;
class CXMProductType36;
class CXMProductType37;
class CXMProductType38;
class CXMProductType39;
class CXMProductType40;
class CXMProductType42;
class CXMProductType4;
class CXMProductType50;
class CXMProductType56;
class CXMProductType5;
class CXMProductType6;
class CXMProductType70;
class CXMProductType7;
class CXMProductType71;
class CXMProductType8;
class CXMProductType9;
class CXMProductType72;
class CXMProductType74;
class CXMProductType90;
class CXMProductType91;
class CXMWindList;

class CXMCurrent : public CCoreThreadObject {
public:
    CXMCurrent();
    ~CXMCurrent() override;
    CXMCurrent(const CXMCurrent&) = delete;
    CXMCurrent& operator=(const CXMCurrent&) = delete;

    // Takes the product over and files it under the lock by the kind of its
    // code: a newer-kind product is kept only when the held one is missing or
    // stamped earlier; an always-kind product replaces the held one; winds go
    // to the slot of their altitude. A code of no kind, or a product not of
    // its kind's class, is deleted.
    void StoreProduct(int code, CXMDataBlock* product);

    // The time of the product most recently read from the folder, kept or
    // not; 0 until the first. The setter takes the lock.
    void SetNewestProductTime(std::int32_t time);
    std::int32_t GetNewestProductTime() const;

    // The product held for a notification code; null when none.
    CXMDataBlock* GetProduct(int code) const;
    // The product held of a block type (5 for the METARs); null when none.
    CXMDataBlock* GetProductOfType(int type) const;
    // The radar mosaics of types 1, 51 and 55 share one class.
    CXMProductType1* GetProductType1() const;
    CXMProductType1* GetProductType51() const;
    CXMProductType1* GetProductType55() const;
    CXMProductType2* GetProductType2() const;
    CXMProductType4* GetProductType4() const;
    CXMProductType56* GetProductType56() const;
    CXMProductType6* GetProductType6() const;
    CXMProductType7* GetProductType7() const;
    CXMProductType8* GetProductType8() const;
    CXMProductType12* GetProductType12() const;
    CXMProductType13* GetProductType13() const;
    CXMProductType15* GetProductType15() const;
    CXMProductType16* GetProductType16() const;
    CXMProductType18* GetProductType18() const;
    CXMProductType70* GetProductType70() const;
    CXMProductType71* GetProductType71() const;
    CXMProductType42* GetProductType42() const;
    CXMProductType91* GetProductType91() const;
    CXMProductType5* GetProductType5() const;
    CXMProductType90* GetProductType90() const;
    CXMProductType27* GetProductType27() const;
    CXMProductType28* GetProductType28() const;
    CXMProductType31* GetProductType31() const;
    CXMProductType34* GetProductType34() const;
    CXMProductType35* GetProductType35() const;
    CXMProductType36* GetProductType36() const;
    CXMProductType37* GetProductType37() const;
    CXMProductType38* GetProductType38() const;
    CXMProductType39* GetProductType39() const;
    CXMProductType40* GetProductType40() const;
    CXMProductType50* GetProductType50() const;
    CXMProductType72* GetProductType72() const;
    CXMProductType74* GetProductType74() const;
    // The winds of an altitude in feet (CXMWindList::GetAtAltitude).
    CXMProductType9* GetWindsAtAltitude(int altitudeFt) const;

private:
    template <class T>
    T* Held(int code) const;

    // One slot per kind, in kind order; the winds' slot stays empty.
    std::vector<CXMDataBlock*> m_products;
    CXMWindList* m_pWindList;
    std::atomic<std::int32_t> m_newestProductTime{0};
};

// The store while satellite-weather reception is on, null while it is off;
// set and cleared on the main thread only.
extern std::atomic<CXMCurrent*> theXMCurrent;
