#pragma once
// A sorted list shared between threads, with one critical section.

#include "SingleLock.h"
#include "SortedList.h"

#include <memory>

class CSortedThreadList : public CSortedList {
public:
    CSortedThreadList();
    ~CSortedThreadList() override;

    CSingleLock* Lock();
    void Unlock(CSingleLock* lock);

private:
    std::unique_ptr<CCriticalSection> m_pLock;
};
