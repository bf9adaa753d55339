#pragma once
// A table of texture slots that the application makes among its global
// objects. Nothing writes the slots after construction.

#include "CoreObject.h"

#include <cstdint>
#include <vector>

class CGLTextureManager : public CCoreObject {
public:
    static constexpr int kSlotCount = 100000;

    CGLTextureManager();

    int GetSlotCount() const { return kSlotCount; }

private:
    std::vector<std::uint32_t> m_slots;
};
