#pragma once
// Texts from the data files go into the directory's pages, which a real
// browser engine shows: their markup characters are written as entities.

#include <string>

std::string HtmlEscape(const std::string& text);
// "file://" and the path with every byte but letters, digits, "-._~/:" in
// %XX form: a folder named "Jo's #1" stays one address inside a quoted
// attribute of a page, and no part of it is read as a query or a fragment.
std::string FileAddress(const std::string& path);
// The number the text begins with (after blanks, with its sign), held to the
// int range; 0 when it begins with none.
int LeadingNumber(const std::string& text);
// "%d.gif" of the leading digits of text (0 when it has none), below the
// directory's location pictures of the application folder.
std::string LocationPicture(const std::string& appFolder, int number);
