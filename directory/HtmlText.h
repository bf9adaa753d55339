#pragma once
// Texts from the data files go into the directory's pages, which a real
// browser engine shows: their markup characters are written as entities.

#include <string>

std::string HtmlEscape(const std::string& text);
// "%d.gif" of the leading digits of text (0 when it has none), below the
// directory's location pictures of the application folder.
std::string LocationPicture(const std::string& appFolder, int number);
