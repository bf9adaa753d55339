#pragma once
// Makes a test's TFR list the program's current one for a scope. The map
// windows' build threads draw the current list under its lock, so it is put in
// and taken out under that lock: once the scope ends no thread still draws it.

#include "NavListGlobals.h"

#include <mutex>

class CTFRList;

struct SCurrentTFRList {
    explicit SCurrentTFRList(CTFRList& list) { Set(&list); }
    ~SCurrentTFRList() { Set(nullptr); }
    SCurrentTFRList(const SCurrentTFRList&) = delete;
    SCurrentTFRList& operator=(const SCurrentTFRList&) = delete;

private:
    static void Set(CTFRList* list)
    {
        const std::lock_guard<std::mutex> guard(TFRListMutex());
        g_pTFRList = list;
    }
};
