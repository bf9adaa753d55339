#pragma once
// A list row's fixed choices: the text of a stored index and back.

#include <cstddef>
#include <string>

// Empty for an index outside the choices.
template <std::size_t N>
std::string ChoiceText(const char* const (&choices)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? choices[index] : "";
}

// -1 for a text that is none of the choices.
template <std::size_t N>
int ChoiceIndex(const char* const (&choices)[N], const std::string& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == choices[i])
            return static_cast<int>(i);
    return -1;
}
