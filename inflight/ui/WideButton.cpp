/*
 * Makes the key with one id that serves both the host and its only button, on which face and
 * caption are set.
 */
#include "WideButton.h"

#include "ButtonEx.h"
#include "RgbColours.h"

namespace {

constexpr int kWideCaptionSize = 62;

}  // namespace

CButtonEx* MakeWideButton(QWidget* parent, int id, const char* caption)
{
    auto* button = new CButtonEx(parent, id);
    button->setObjectName(caption);
    button->SetButtonImage(id, "ifbuttonwide3.png");
    button->SetButtonCaption(id, kWhite, caption, kWideCaptionSize);
    return button;
}
