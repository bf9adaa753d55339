#pragma once
// The empty picture every drawn icon starts from: filled with its key colour,
// which the program makes transparent.

#include "GDImage.h"

#include <memory>

std::unique_ptr<CGDImage> KeyedCanvas(int width, int height, int key);
