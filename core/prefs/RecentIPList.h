#pragma once
// The instrument procedures the in-flight plate windows opened, most recent
// first. Kept for the run only: never stored and never copied.

#include "CoreList.h"

class CRecentIPList : public CCoreList {
public:
    CRecentIPList() = default;
};
