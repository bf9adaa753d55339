// Random edits of valid frequency, runway, remark, SID and STAR files: a
// reader either takes the file whole or reads it as missing with one log
// line, and what it takes answers every request within its records. Seeds
// are fixed so a failure repeats.

#include "AirportDetailFixture.h"
#include "CommItem.h"
#include "CommList.h"
#include "CoreList.h"
#include "MutationRounds.h"
#include "RemarkList.h"
#include "RunwayList.h"
#include "SidStarList.h"

#include <functional>
#include <random>

namespace {

class AirportDetailFuzz : public AirportDetailTest {
protected:
    // One to three edits of the content: a byte set, a byte inserted, or the
    // rest cut off.
    Bytes Mutate(Bytes bytes)
    {
        for (unsigned edits = 1 + m_random() % 3; edits > 0 && !bytes.empty(); --edits) {
            const size_t at = m_random() % bytes.size();
            const auto byte = static_cast<unsigned char>(m_random());
            switch (m_random() % 3) {
            case 0: bytes[at] = byte; break;
            case 1: bytes.insert(bytes.begin() + long(at), byte); break;
            default: bytes.resize(at); break;
            }
        }
        return bytes;
    }

    // Writes mutations of seed to relative and hands each to load, which
    // reads the file, asks its questions and answers whether it took it.
    void Run(const std::string& relative, const Bytes& seed, const std::function<bool()>& load)
    {
        const int rounds = MutationRounds(1000);
        int taken = 0;
        for (int round = 0; round < rounds; ++round) {
            WriteContent(relative, Mutate(seed));
            ClearLog();
            const bool took = load();
            taken += took;
            ASSERT_EQ(LogLines().size(), took ? 0u : 1u) << relative << " round " << round;
        }
        // Edits of frequencies, positions and texts keep many files readable.
        EXPECT_GT(taken, rounds / 20) << relative;
    }

    std::mt19937 m_random{23};
};

TEST_F(AirportDetailFuzz, Frequencies)
{
    const Bytes seed = Content("comm", "ident,kind,mhz\nKAB,Tower,118.3\nKAB,ATIS,120.95\nKCD,CTAF,122.8\n");
    Run("Nav/comm.dat", seed, [&] {
        const CCommList list(Root(), false, m_access.get());
        for (const char* ident : {"KAB", "KCD", "K"}) {
            CCoreList* items = list.GetItems(ident);
            EXPECT_LE(items->GetSize(), CCommList::kMaxFrequencies);
            SafeDeleteList(items);
            EXPECT_LE(list.FormatFrequencies(ident, CCommItem::kTower).size(), 20u * 40);
        }
        return list.GetRecordCount() > 0;
    });
}

TEST_F(AirportDetailFuzz, RunwaysAndRemarks)
{
    Run("Nav/runway.dat", Content("runway", "ident,lat1,lon1,lat2,lon2\nAB,1,2,3,4\nAB,5,6,7,8\nCD,1,2,3,4\n"), [&] {
        const CRunwayList list(Root(), false, m_access.get());
        CRunwayList::RecordNumbers found;
        list.FindByAirport(found, "AB");
        for (DWORD record : found)
            EXPECT_EQ(list.GetRecord(int(record)).airportIdent, "AB");
        SafeDeleteList(list.GetRunwayItems("CD"));
        return list.GetRecordCount() > 0;
    });
    Run("Second/remarks.dat", Content("remarks", "ident,first,second\nAB,ONE,TWO\nAB,TWO,\nCD,THREE,ONE\n"), [&] {
        const CRemarkList list(Root(), m_access.get());
        SafeDeleteList(list.GetRemarks("AB"));
        return list.GetRecordCount() > 0;
    });
}

TEST_F(AirportDetailFuzz, Procedures)
{
    const Bytes seed = Content("procedures", "airport,procedure,second,fix,lat,lon\n"
                                             "KAB,AB1,AB ONE,F1,1,2\nKAB,AB1,AB ONE,F2,3,4\nCD,CD1,,F3,5,6\n");
    Run("US/US/Vector/star.dat", seed, [&] {
        const CSidStarList list(Root(), "star.dat", m_access.get());
        // Requests read the file again and find what the index promised, so
        // a file taken whole logs nothing here either.
        for (const std::string& name : list.GetProcedureNames("KAB"))
            SafeDeleteList(list.GetProcedureFixes("KAB", name));
        SafeDeleteList(list.GetProcedureFixes("CD", "CD1"));
        return list.GetIndexCount() > 0;
    });
}

} // namespace
