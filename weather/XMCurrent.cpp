#include "XMCurrent.h"

#include "XMMetarProduct.h"
#include "XMProductKinds.h"
#include "XMProductType1.h"
#include "XMProductType12.h"
#include "XMProductType13.h"
#include "XMProductType15.h"
#include "XMProductType16.h"
#include "XMProductType18.h"
#include "XMProductType2.h"
#include "XMProductType27.h"
#include "XMProductType28.h"
#include "XMProductType31.h"
#include "XMProductType34.h"
#include "XMProductType35.h"
#include "XMProductType36.h"
#include "XMProductType37.h"
#include "XMProductType38.h"
#include "XMProductType39.h"
#include "XMProductType4.h"
#include "XMProductType40.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMProductType50.h"
#include "XMProductType56.h"
#include "XMProductType6.h"
#include "XMProductType7.h"
#include "XMProductType70.h"
#include "XMProductType71.h"
#include "XMProductType8.h"
#include "XMProductType72.h"
#include "XMProductType74.h"
#include "XMProductType9.h"
#include "XMProductType90.h"
#include "XMProductType91.h"
#include "XMWindList.h"

std::atomic<CXMCurrent*> theXMCurrent{nullptr};

namespace {

std::size_t SlotOf(const SXMProductKind* kind)
{
    return std::size_t(kind - GetXMProductKinds().data());
}

} // namespace

CXMCurrent::CXMCurrent() : m_products(GetXMProductKinds().size(), nullptr), m_pWindList(new CXMWindList) {}

CXMCurrent::~CXMCurrent()
{
    for (CXMDataBlock*& product : m_products) {
        delete product;
        product = nullptr;
    }
    delete m_pWindList;
}

void CXMCurrent::StoreProduct(int code, CXMDataBlock* product)
{
    if (!product)
        return;
    const SXMProductKind* kind = FindXMKindByCode(code);
    if (!kind || !kind->isKind || !kind->isKind(product)) {
        delete product;
        return;
    }
    CSingleLock* lock = Lock();
    if (kind->filing == EXMFiling::kWinds) {
        m_pWindList->StoreLevel(static_cast<CXMProductType9*>(product));
    } else {
        CXMDataBlock*& held = m_products[SlotOf(kind)];
        if (kind->filing == EXMFiling::kNewer && held && held->m_time >= product->m_time) {
            delete product;
        } else {
            delete held;
            held = product;
            // The reports are decoded once, by the thread that filed them.
            if (auto* metars = dynamic_cast<CXMMetarProduct*>(product))
                metars->BuildMetarList();
        }
    }
    Unlock(lock);
}

void CXMCurrent::SetNewestProductTime(std::int32_t time)
{
    CSingleLock* lock = Lock();
    m_newestProductTime = time;
    Unlock(lock);
}

std::int32_t CXMCurrent::GetNewestProductTime() const
{
    return m_newestProductTime;
}

CXMDataBlock* CXMCurrent::GetProduct(int code) const
{
    const SXMProductKind* kind = FindXMKindByCode(code);
    return kind ? m_products[SlotOf(kind)] : nullptr;
}

CXMDataBlock* CXMCurrent::GetProductOfType(int type) const
{
    const SXMProductKind* kind = FindXMKindByType(type);
    return kind ? m_products[SlotOf(kind)] : nullptr;
}

template <class T>
T* CXMCurrent::Held(int code) const
{
    // StoreProduct files only products of their kind's class.
    return static_cast<T*>(GetProduct(code));
}

CXMProductType1* CXMCurrent::GetProductType1() const { return Held<CXMProductType1>(1510); }
CXMProductType1* CXMCurrent::GetProductType51() const { return Held<CXMProductType1>(1533); }
CXMProductType1* CXMCurrent::GetProductType55() const { return Held<CXMProductType1>(1534); }
CXMProductType2* CXMCurrent::GetProductType2() const { return Held<CXMProductType2>(1511); }
CXMProductType4* CXMCurrent::GetProductType4() const { return Held<CXMProductType4>(1512); }
CXMProductType56* CXMCurrent::GetProductType56() const { return Held<CXMProductType56>(1535); }
CXMProductType6* CXMCurrent::GetProductType6() const { return Held<CXMProductType6>(1514); }
CXMProductType7* CXMCurrent::GetProductType7() const { return Held<CXMProductType7>(1515); }
CXMProductType8* CXMCurrent::GetProductType8() const { return Held<CXMProductType8>(1516); }
CXMProductType12* CXMCurrent::GetProductType12() const { return Held<CXMProductType12>(1518); }
CXMProductType13* CXMCurrent::GetProductType13() const { return Held<CXMProductType13>(1519); }
CXMProductType15* CXMCurrent::GetProductType15() const { return Held<CXMProductType15>(1520); }
CXMProductType16* CXMCurrent::GetProductType16() const { return Held<CXMProductType16>(1521); }
CXMProductType18* CXMCurrent::GetProductType18() const { return Held<CXMProductType18>(1522); }
CXMProductType70* CXMCurrent::GetProductType70() const { return Held<CXMProductType70>(1541); }
CXMProductType71* CXMCurrent::GetProductType71() const { return Held<CXMProductType71>(1542); }
CXMProductType42* CXMCurrent::GetProductType42() const { return Held<CXMProductType42>(1531); }
CXMProductType91* CXMCurrent::GetProductType91() const { return Held<CXMProductType91>(1537); }
CXMProductType5* CXMCurrent::GetProductType5() const { return Held<CXMProductType5>(1513); }
CXMProductType90* CXMCurrent::GetProductType90() const { return Held<CXMProductType90>(1536); }
CXMProductType27* CXMCurrent::GetProductType27() const { return Held<CXMProductType27>(1523); }
CXMProductType28* CXMCurrent::GetProductType28() const { return Held<CXMProductType28>(1524); }
CXMProductType31* CXMCurrent::GetProductType31() const { return Held<CXMProductType31>(1526); }
CXMProductType34* CXMCurrent::GetProductType34() const { return Held<CXMProductType34>(1527); }
CXMProductType35* CXMCurrent::GetProductType35() const { return Held<CXMProductType35>(1528); }
CXMProductType36* CXMCurrent::GetProductType36() const { return Held<CXMProductType36>(1529); }
CXMProductType37* CXMCurrent::GetProductType37() const { return Held<CXMProductType37>(1530); }
CXMProductType38* CXMCurrent::GetProductType38() const { return Held<CXMProductType38>(1538); }
CXMProductType39* CXMCurrent::GetProductType39() const { return Held<CXMProductType39>(1539); }
CXMProductType40* CXMCurrent::GetProductType40() const { return Held<CXMProductType40>(1540); }
CXMProductType50* CXMCurrent::GetProductType50() const { return Held<CXMProductType50>(1532); }
CXMProductType72* CXMCurrent::GetProductType72() const { return Held<CXMProductType72>(1543); }
CXMProductType74* CXMCurrent::GetProductType74() const { return Held<CXMProductType74>(1544); }

CXMProductType9* CXMCurrent::GetWindsAtAltitude(int altitudeFt) const
{
    return m_pWindList->GetAtAltitude(altitudeFt);
}
