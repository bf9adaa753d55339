#pragma once
// Texts from the data files go into the directory's pages, which a real
// browser engine shows: their markup characters are written as entities.

#include <string>

std::string HtmlEscape(const std::string& text);
// The number the text begins with (after blanks, with its sign), held to the
// int range; 0 when it begins with none.
int LeadingNumber(const std::string& text);
// "%d.gif" of the leading digits of text (0 when it has none), below the
// directory's location pictures of the application folder.
std::string LocationPicture(const std::string& appFolder, int number);
