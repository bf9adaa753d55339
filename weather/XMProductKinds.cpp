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

#include <memory>

namespace {

template <class T>
CXMDataBlock* Create(const std::uint8_t* block, std::size_t length)
{
    return new T(block, length);
}

template <class T>
bool IsKind(const CXMDataBlock* product)
{
    return dynamic_cast<const T*>(product) != nullptr;
}

template <class T>
constexpr SXMProductKind Kind(int type, int code, EXMFiling filing)
{
    return {type, code, filing, &Create<T>, &IsKind<T>};
}

// A radar block that yields no image counts as no product at all.
CXMDataBlock* CreateRadarImage(const std::uint8_t* block, std::size_t length)
{
    auto product = std::make_unique<CXMProductType50>(block, length);
    return product->GetImage() ? product.release() : nullptr;
}

constexpr EXMFiling kNewer = EXMFiling::kNewer;
constexpr EXMFiling kAlways = EXMFiling::kAlways;

constexpr SXMProductKind kKinds[] = {
    Kind<CXMProductType1>(1, 1510, kNewer),
    Kind<CXMProductType1>(51, 1533, kNewer),
    Kind<CXMProductType1>(55, 1534, kNewer),
    Kind<CXMProductType2>(2, 1511, kNewer),
    Kind<CXMProductType4>(4, 1512, kNewer),
    Kind<CXMProductType56>(56, 1535, kNewer),
    Kind<CXMProductType5>(5, 1513, kNewer),
    Kind<CXMProductType90>(90, 1536, kNewer),
    Kind<CXMProductType6>(6, 1514, kNewer),
    Kind<CXMProductType7>(7, 1515, kNewer),
    Kind<CXMProductType8>(8, 1516, kNewer),
    Kind<CXMProductType9>(9, 1517, EXMFiling::kWinds),
    Kind<CXMProductType12>(12, 1518, kAlways),
    Kind<CXMProductType13>(13, 1519, kAlways),
    Kind<CXMProductType15>(15, 1520, kAlways),
    Kind<CXMProductType16>(16, 1521, kAlways),
    Kind<CXMProductType18>(18, 1522, kAlways),
    Kind<CXMProductType27>(27, 1523, kNewer),
    Kind<CXMProductType28>(28, 1524, kNewer),
    Kind<CXMProductType31>(31, 1526, kAlways),
    Kind<CXMProductType34>(34, 1527, kAlways),
    Kind<CXMProductType35>(35, 1528, kNewer),
    Kind<CXMProductType36>(36, 1529, kAlways),
    Kind<CXMProductType37>(37, 1530, kNewer),
    Kind<CXMProductType38>(38, 1538, kNewer),
    Kind<CXMProductType39>(39, 1539, kNewer),
    Kind<CXMProductType40>(40, 1540, kNewer),
    Kind<CXMProductType42>(42, 1531, kNewer),
    Kind<CXMProductType91>(91, 1537, kNewer),
    {50, 1532, kNewer, &CreateRadarImage, &IsKind<CXMProductType50>},
    Kind<CXMProductType70>(70, 1541, kNewer),
    Kind<CXMProductType71>(71, 1542, kNewer),
    Kind<CXMProductType72>(72, 1543, kNewer),
    Kind<CXMProductType74>(74, 1544, kNewer),
};

} // namespace

std::span<const SXMProductKind> GetXMProductKinds()
{
    return kKinds;
}

const SXMProductKind* FindXMKindByType(int type)
{
    for (const SXMProductKind& kind : kKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

const SXMProductKind* FindXMKindByCode(int code)
{
    for (const SXMProductKind& kind : kKinds) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}
