#pragma once
// An information block that owns whatever it carries.

#include "RootInfoListBlock.h"

class CInfoListBlock : public CRootInfoListBlock {
public:
    CInfoListBlock() = default;
    ~CInfoListBlock() override;

    // A block list with all its blocks; any other payload is deleted itself.
    void FreePayload() override;
};
