#include "SizeWithinScreen.h"

namespace {

// The share of the screen a window too large for it is shown at.
constexpr double kMostOfScreen = 0.9;

} // namespace

QSize SizeWithinScreen(const QSize& size, const QRect& available)
{
    if (size.width() <= available.width() && size.height() <= available.height())
        return size;
    return size.boundedTo(available.size() * kMostOfScreen);
}
