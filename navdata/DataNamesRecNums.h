#pragma once
// The record numbers listed under one name entry of a navigation file, in
// file order.

#include "CoreObject.h"
#include "Types.h"

#include <vector>

class CDataNamesRecNums : public CCoreObject {
public:
    CDataNamesRecNums() = default;

    std::vector<DWORD> m_recordNumbers;
};
