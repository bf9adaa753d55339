#pragma once
// Reads the driver's strings for the system information log.

#include "QzSystemLog.h"

#include <optional>

// The vendor, renderer, version and extension strings of the OpenGL context
// current on the calling thread; nothing when no context is current.
std::optional<SGLStrings> ReadCurrentGLStrings();
