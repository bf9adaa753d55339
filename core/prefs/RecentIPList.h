#pragma once
// The instrument procedures the in-flight plate windows opened, most recent
// first, at most kMaxRecent of them, each plate once. Kept for the run only:
// never stored and never copied. Its owner deletes the entries.

#include "CoreList.h"

class CPlate;
class CRecentIP;

class CRecentIPList : public CCoreList {
public:
    static constexpr int kMaxRecent = 50;

    CRecentIPList() = default;

    // The plate goes to the front; its older entry and the oldest entries
    // beyond the limit go.
    void AddRecent(const CPlate* plate);
    CRecentIP* GetEntry(int index) const;
};
