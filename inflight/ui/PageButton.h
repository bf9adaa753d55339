#pragma once
// A page's own touch button: one wide button with a white caption that
// sends its command to the page.

#include <functional>
#include <string>

class CButtonEx;
class QWidget;

CButtonEx* MakePageButton(QWidget* parent, int id, const std::string& caption, const std::string& second,
                          std::function<void(int id)> onCommand);
// Greys the button and stops it taking taps, or brings it back.
void EnablePageButton(CButtonEx& button, bool enable);
// A new caption, the second line kept.
void SetPageButtonCaption(CButtonEx& button, const std::string& caption, const std::string& second);
