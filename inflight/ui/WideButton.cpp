#include "WideButton.h"

#include "ButtonEx.h"

namespace {

constexpr unsigned kWhite = 0xFFFFFF;
constexpr int kCaptionSize = 62;

}  // namespace

CButtonEx* MakeWideButton(QWidget* parent, int id, const char* caption)
{
    auto* button = new CButtonEx(parent, id);
    button->setObjectName(caption);
    button->SetButtonImage(id, "ifbuttonwide3.png");
    button->SetButtonCaption(id, kWhite, caption, kCaptionSize);
    return button;
}
