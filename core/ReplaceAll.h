#pragma once
// Text replacement for the pages the program writes from templates.

#include <string>

// Replaces every occurrence of what in text with with, left to right; the
// text put in is not searched again.
inline void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
