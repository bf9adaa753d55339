#pragma once
// The steps of a DUATS session in order. The list owns its steps: it is
// deleted with SafeDeleteList.

#include "CoreList.h"

class CProcessDUATCommand;

class CProcessList : public CCoreList {
public:
    CProcessDUATCommand* GetStep(int index) const;
    // Appends the other list's steps in their order and leaves it empty.
    void TakeStepsFrom(CProcessList& other);
};
