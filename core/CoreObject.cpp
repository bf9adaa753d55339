#include "CoreObject.h"

IMPLEMENT_SERIAL(CCoreObject, CObject, VERSIONABLE_SCHEMA | 1)
