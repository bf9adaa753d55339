#pragma once
// Writes the program's icon package: an int32 count, then per icon its name
// (lower case, as the program looks names up), the raw-pixel kind and the
// picture's raw-pixel encoding.

#include "GDImage.h"

#include <memory>
#include <string>
#include <vector>

struct SNamedPicture {
    std::string name;
    std::unique_ptr<CGDImage> picture;
};

// False, with the reason in error, when a picture cannot be encoded or the
// file cannot be written.
bool WriteIconPackage(const std::string& path, const std::vector<SNamedPicture>& icons, std::string& error);
