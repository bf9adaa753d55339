#include "GLTextureManager.h"

CGLTextureManager::CGLTextureManager() : m_slots(kSlotCount, 0) {}
