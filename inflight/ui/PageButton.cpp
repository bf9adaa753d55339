/*
 * Builds and updates the one-button controls that pages use for their own commands. The id given
 * to the button is also the one its image, caption and enabled state are set under.
 */
#include "PageButton.h"

#include "ButtonEx.h"
#include "RgbColours.h"

namespace {

constexpr int kCaptionSize = 62;
constexpr int kSecondSize = 40;

}  // namespace

CButtonEx* MakePageButton(QWidget* parent, int id, const std::string& caption, const std::string& second,
                          std::function<void(int id)> onCommand)
{
    auto* button = new CButtonEx(parent, id);
    button->setObjectName(QString::fromStdString(caption));
    button->SetButtonImage(id, "ifbuttonwide3.png");
    SetPageButtonCaption(*button, caption, second);
    button->SetCommandHandler(std::move(onCommand));
    button->show();
    return button;
}

void EnablePageButton(CButtonEx& button, bool enable)
{
    button.setEnabled(enable);
    button.EnableButton(button.GetId(), enable);
}

// Both lines are written each time, so a caller must pass the second line again to keep it; an
// empty one goes with size -1.
void SetPageButtonCaption(CButtonEx& button, const std::string& caption, const std::string& second)
{
    button.SetButtonCaption(button.GetId(), kWhite, caption, kCaptionSize, second, second.empty() ? -1 : kSecondSize);
}
