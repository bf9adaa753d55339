#include "CoreList.h"
#include "CoreThread.h"
#include "CoreThreadList.h"
#include "CoreThreadObject.h"
#include "Exception.h"
#include "SortedList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// An item with a sort key and a tag that tells equal keys apart.
struct Item : CCoreObject {
    Item(int k, std::string t = {}) : key(k), tag(std::move(t)) {}
    ~Item() override { ++destroyed; }
    int key;
    std::string tag;
    static inline int destroyed = 0;
};

struct ByKey : CSortedList {
    int Compare(CObject* newItem, CObject* element) override
    {
        int a = static_cast<Item*>(newItem)->key;
        int b = static_cast<Item*>(element)->key;
        return a < b ? kLess : a == b ? kEqual : kGreater;
    }
};

std::string Tags(const CCoreList& list)
{
    std::string out;
    for (int i = 0; i < list.GetSize(); ++i)
        out += static_cast<Item*>(list[i])->tag;
    return out;
}

TEST(SortedList, InsertsInOrderAndReturnsThePrecedingIndex)
{
    struct Case { std::vector<int> keys; int add; int wantIndex; int wantReturn; };
    const Case cases[] = {
        {{}, 5, 0, 0},
        {{7}, 5, 0, 0},            // smaller than the only element
        {{7}, 7, 1, 0},            // equal goes after
        {{7}, 9, 1, 0},
        {{1, 3, 5, 7}, 0, 0, 0},
        {{1, 3, 5, 7}, 2, 1, 0},   // belongs at index 1: still 0
        {{1, 3, 5, 7}, 4, 2, 1},
        {{1, 3, 5, 7}, 7, 4, 3},   // equal to the last: appended
        {{1, 3, 5, 7}, 9, 4, 3},
    };
    for (const Case& c : cases) {
        ByKey list;
        for (int k : c.keys)
            list.Add(new Item(k));
        auto* item = new Item(c.add, "new");
        EXPECT_EQ(list.Add(item), c.wantReturn) << "adding " << c.add;
        EXPECT_EQ(list[c.wantIndex], item) << "adding " << c.add;
        for (int i = 1; i < list.GetSize(); ++i)
            EXPECT_LE(static_cast<Item*>(list[i - 1])->key, static_cast<Item*>(list[i])->key);
        list.DeleteAll();
    }
}

TEST(SortedList, EqualItemsKeepCallOrder)
{
    ByKey list;
    for (auto [k, t] : std::vector<std::pair<int, std::string>>{{5, "x"}, {2, "a"}, {2, "b"}, {9, "y"}, {2, "c"}})
        list.Add(new Item(k, t));
    EXPECT_EQ(Tags(list), "abcxy");
    list.DeleteAll();
}

TEST(CoreList, MoveItem)
{
    struct Case { int from, to; const char* want; };
    const Case cases[] = {{3, 0, "DABCE"}, {0, 4, "BCDEA"}, {2, 1, "ACBDE"}, {1, 99, "ACDEB"}, {4, -3, "EABCD"}};
    for (const Case& c : cases) {
        CCoreList list;
        for (const char* t : {"A", "B", "C", "D", "E"})
            list.Add(new Item(0, t));
        list.MoveItem(c.from, c.to);
        EXPECT_EQ(Tags(list), c.want) << c.from << "->" << c.to;
        list.DeleteAll();
    }
}

TEST(CoreList, OwnershipRules)
{
    Item::destroyed = 0;
    auto* survivor = new Item(1);
    {
        CCoreList list;
        list.Add(survivor);
    }
    EXPECT_EQ(Item::destroyed, 0) << "a list never deletes its items itself";

    auto* list = new CCoreList;
    list->Add(survivor);
    list->Add(nullptr);
    list->Add(new Item(2));
    list->DeleteAll();
    EXPECT_EQ(list->GetSize(), 0);
    EXPECT_EQ(Item::destroyed, 2);

    list->Add(new Item(3));
    SafeDeleteList(list);
    SafeDeleteList(nullptr);
    EXPECT_EQ(Item::destroyed, 3);
    EXPECT_THROW(CCoreList().MoveItem(0, 0), CInvalidArgException);
}

TEST(CoreObject, RunTimeClassesAndCreationByName)
{
    CObject* object = CRuntimeClass::CreateObject("CCoreList");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CCoreList)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObArray)));
    delete object;

    ByKey sorted;   // no class of its own: reports its nearest registered base
    EXPECT_STREQ(sorted.GetRuntimeClass()->m_lpszClassName, "CCoreList");
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

TEST(Locks, TryLockOnAMutexListHeldElsewhereGivesNull)
{
    CCoreThreadList list(1);
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        CSingleLock* lock = list.Lock();
        held = true;
        while (!release)
            Sleep(5);
        list.Unlock(lock);
    });
    while (!held)
        Sleep(1);
    EXPECT_EQ(list.TryLock(), nullptr);
    release = true;
    holder.join();

    CSingleLock* lock = list.TryLock();
    ASSERT_NE(lock, nullptr);
    CSingleLock* again = list.Lock();   // re-entrant for the holder
    list.Unlock(again);
    list.Unlock(lock);
}

TEST(Locks, ThreadObjectLockSerialisesAccess)
{
    CCoreThreadObject shared;
    int counter = 0;
    auto work = [&] {
        for (int i = 0; i < 10000; ++i) {
            CSingleLock* lock = shared.Lock();
            ++counter;
            shared.Unlock(lock);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 20000);
}

UINT WaitForRelease(void* param)
{
    auto* release = static_cast<std::atomic<bool>*>(param);
    while (!*release)
        Sleep(2);
    return 7;
}

TEST(CoreThread, ExitCodeIsStillActiveWhileRunning)
{
    std::atomic<bool> release{false};
    CWinThread* thread = AfxBeginThread(WaitForRelease, &release, 0, 0, CREATE_SUSPENDED);
    thread->m_bAutoDelete = false;
    thread->ResumeThread();

    DWORD code = 0;
    ASSERT_TRUE(thread->GetExitCodeThread(code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_TRUE(CCoreThread::IsRunning(thread));

    release = true;
    CCoreThread::WaitUntilFinished(thread);
    EXPECT_FALSE(CCoreThread::IsRunning(thread));
    ASSERT_TRUE(thread->GetExitCodeThread(code));
    EXPECT_EQ(code, 7u);
    delete thread;

    CWinThread neverStarted;
    CCoreThread::WaitUntilFinished(&neverStarted);   // returns at once
    CCoreThread::WaitUntilFinished(nullptr);
    EXPECT_FALSE(CCoreThread::IsRunning(&neverStarted));
}

// A user-interface thread that sums what it is posted until told to quit.
struct SummingThread : CCoreThread {
    std::atomic<int> sum{0};
    bool OnThreadMessage(const MSG& msg) override
    {
        if (msg.message != WM_APP + 1)
            return false;
        sum += static_cast<int>(msg.wParam);
        return true;
    }
};

TEST(CoreThread, MessageLoopRunsUntilQuit)
{
    SummingThread thread;
    ASSERT_TRUE(thread.CreateThread());
    for (int i = 1; i <= 4; ++i)
        thread.PostThreadMessage(WM_APP + 1, i, 0);
    thread.PostQuitMessage(3);
    CCoreThread::WaitUntilFinished(&thread);
    EXPECT_EQ(thread.sum, 10);
    DWORD code = 0;
    thread.GetExitCodeThread(code);
    EXPECT_EQ(code, 3u);
}

// A thread that starts its loop's timer when asked and stops it after three ticks.
struct TickingThread : CCoreThread {
    std::atomic<int> ticks{0};
    std::atomic<bool> started{false};
    bool OnThreadMessage(const MSG& msg) override
    {
        if (msg.message != WM_APP + 2)
            return false;
        SetThreadTimer(5, 10);
        started = true;
        return true;
    }
    void OnThreadTimer(UINT id) override
    {
        if (id == 5 && ++ticks == 3)
            KillThreadTimer();
    }
};

TEST(CoreThread, TimerTicksBetweenMessagesUntilKilled)
{
    TickingThread thread;
    ASSERT_TRUE(thread.CreateThread());
    thread.PostThreadMessage(WM_APP + 2, 0, 0);
    while (thread.ticks < 3)
        Sleep(5);
    Sleep(50);
    thread.PostQuitMessage(0);
    CCoreThread::WaitUntilFinished(&thread);
    EXPECT_TRUE(thread.started);
    EXPECT_EQ(thread.ticks, 3);
}

} // namespace
