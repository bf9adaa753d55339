#pragma once
// Root of the program's model classes. Holds no data of its own.

#include "Object.h"

class CCoreObject : public CObject {
    DECLARE_SERIAL(CCoreObject)
public:
    CCoreObject() = default;
};
