#pragma once
// The tab the main view selects again after it rebuilt its tabs; -1 for none.

#include "CoreObject.h"

class CTabConfigRemList : public CCoreObject {
public:
    CTabConfigRemList() = default;

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }

private:
    int m_nIndex = -1;
};
