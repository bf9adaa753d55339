/*
 * Checks which product the store keeps when several arrive under the same code. The builders write
 * real blocks and parse them into heap objects, which pass into the store's ownership; comparing
 * pointers then shows which one was kept. Depending on the kind, a product must be later than the
 * held one, replaces it regardless, or goes to a slot chosen by altitude.
 */
#include "XMCurrent.h"

#include "GribWriter.h"
#include "XMBlockWriter.h"
#include "XMProductType12.h"
#include "XMProductType4.h"
#include "XMProductType9.h"
#include "XMTestSupport.h"

namespace {

using XMCurrent = CXMTest;

CXMProductType4* Coverage(std::int32_t time)
{
    const Bytes block = MakeCoverageBlock(4, time, Bytes(18, 0xFF));
    return new CXMProductType4(block.data(), block.size());
}

CXMProductType12* ModelGrid(std::int32_t time, int gridKind = 1)
{
    const Bytes block = MakeModelGridBlock(12, time, gridKind);
    return new CXMProductType12(block.data(), block.size());
}

// The payload is the same GRIB message twice in a row. The level goes into header byte 15, the
// last byte before the payload.
CXMProductType9* Winds(int level, std::int32_t time)
{
    const Bytes grib = WriteGrib(GribFixture{}).bytes;
    Bytes payload = grib;
    payload.insert(payload.end(), grib.begin(), grib.end());
    Bytes block = MakeCompressedBlock(9, 16, 0, ZlibCompress(payload), std::int32_t(payload.size()), time);
    block[15] = std::uint8_t(level);
    return new CXMProductType9(block.data(), block.size());
}

TEST_F(XMCurrent, NewerKindsKeepTheLaterProduct)
{
    CXMCurrent store;
    EXPECT_EQ(store.GetProductType4(), nullptr);
    CXMProductType4* first = Coverage(kTestNow - 60);
    store.StoreProduct(1512, first);
    EXPECT_EQ(store.GetProductType4(), first);

    store.StoreProduct(1512, Coverage(kTestNow - 60));  // same time: the held one stays
    store.StoreProduct(1512, Coverage(kTestNow - 120)); // earlier
    EXPECT_EQ(store.GetProductType4(), first);

    // Storing this one displaces first, which the test therefore doesn't touch again.
    CXMProductType4* later = Coverage(kTestNow);
    store.StoreProduct(1512, later);
    EXPECT_EQ(store.GetProductType4(), later);
    EXPECT_EQ(store.GetProduct(1512), later);
}

TEST_F(XMCurrent, AlwaysKindsTakeEveryProduct)
{
    CXMCurrent store;
    store.StoreProduct(1518, ModelGrid(kTestNow));
    // Five minutes older than the held product and still valid, so its acceptance shows that time
    // plays no part for this kind.
    CXMProductType12* older = ModelGrid(kTestNow - 300);
    EXPECT_TRUE(older->m_valid);
    store.StoreProduct(1518, older);
    EXPECT_EQ(store.GetProductType12(), older);

    // An invalid product replaces the held one like any other.
    CXMProductType12* invalid = ModelGrid(kTestNow, 2);
    store.StoreProduct(1518, invalid);
    EXPECT_EQ(store.GetProductType12(), invalid);
    EXPECT_FALSE(store.GetProductType12()->m_valid);
}

TEST_F(XMCurrent, WindsGoToTheSlotOfTheirAltitude)
{
    CXMCurrent store;
    CXMProductType9* surface = Winds(0, kTestNow);
    // Two hours older than the surface winds, yet kept, because times don't compete across slots.
    CXMProductType9* fl180 = Winds(18, kTestNow - 7200);
    store.StoreProduct(1517, surface);
    store.StoreProduct(1517, fl180);
    store.StoreProduct(1517, Winds(4, kTestNow));
    // Altitude 1 is answered by level 0 and 18000 by level 18. The request for 3000 gets null
    // although level 4 is held, so a neighbouring level doesn't stand in. Winds are also not
    // reachable through GetProduct.
    EXPECT_EQ(store.GetWindsAtAltitude(1), surface);
    EXPECT_EQ(store.GetWindsAtAltitude(18000), fl180);
    EXPECT_EQ(store.GetWindsAtAltitude(3000), nullptr);
    EXPECT_EQ(store.GetProduct(1517), nullptr);
}

TEST_F(XMCurrent, ProductsOfNoKindOrTheWrongClassAreDeleted)
{
    // No pointer is kept, as the store has to dispose of what it refuses. Storing null must be
    // harmless too.
    CXMCurrent store;
    store.StoreProduct(1525, Coverage(kTestNow));  // belongs to no kind
    store.StoreProduct(9999, Coverage(kTestNow));
    store.StoreProduct(1511, Coverage(kTestNow));  // storm cells' code, coverage's class
    store.StoreProduct(1517, Coverage(kTestNow));
    store.StoreProduct(1510, Coverage(kTestNow));  // a kind this program does not read yet
    store.StoreProduct(1512, nullptr);
    EXPECT_EQ(store.GetProduct(1525), nullptr);
    EXPECT_EQ(store.GetProductType2(), nullptr);
    EXPECT_EQ(store.GetProduct(1510), nullptr);
    // The misfiled coverage products must not reach the coverage slot either: the code decides,
    // not the class alone.
    EXPECT_EQ(store.GetProductType4(), nullptr);
}

TEST_F(XMCurrent, NewestProductTime)
{
    CXMCurrent store;
    EXPECT_EQ(store.GetNewestProductTime(), 0);
    store.SetNewestProductTime(1714990000);
    store.SetNewestProductTime(1714980000);  // the latest read, not the greatest
    EXPECT_EQ(store.GetNewestProductTime(), 1714980000);
}

} // namespace
