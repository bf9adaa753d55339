#pragma once
// The aircraft file's reals as the profile takes them: a value that is no
// figure ("nan", "inf", a number past the largest real) reads as the
// element's default, like a missing or empty one, so a damaged file cannot
// turn the navigation log or the weight and balance into words.

#include <string>

class CMarkup;

double GetFiniteElemDouble(CMarkup& parser, const std::string& name, double defaultValue);
