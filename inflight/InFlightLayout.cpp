/*
 * Computes the rectangles of the cockpit window from its size and the caller's flags. Tabs and
 * banner are stacked from the top first, which fixes where the page starts. Then the soft key
 * strip goes on the right of a wide window or at the bottom of a tall or square one, with the
 * menus set against it. The banner is finished last, since it takes its width from the page.
 */
#include "InFlightLayout.h"

namespace {

constexpr int kTabHeight = 45;
constexpr int kBannerHeight = 50;
constexpr int kMenuColumnWidth = 140;
constexpr int kButtonHeight = 45;

// The strip is an eleventh of the long side, a fourteenth on a wide screen.
int StripSize(int longSide, int shortSide)
{
    // 1024 by 600 has a ratio of about 1.7 and gives 1024 / 14 = 73; 800 by 600 has 1.33 and gives
    // 800 / 11 = 72.
    return static_cast<double>(longSide) / shortSide > 1.4 ? longSide / 14 : longSide / 11;
}

}  // namespace

int StatusColumns(int totalHeight, int height)
{
    // The check avoids dividing by zero; 1000 in a height of 480 gives 2 + 1 = 3 columns.
    return height <= 0 ? 1 : totalHeight / height + 1;
}

int PageMenuColumns(int pageCount, int height)
{
    // Twelve pages at height 480 need 540 of the 390 left, which gives 1 + 1 = 2 columns.
    return height - 90 <= 0 ? 1 : pageCount * kButtonHeight / (height - 90) + 1;
}

SInFlightLayout LayOutInFlight(const SInFlightLayoutInput& in)
{
    SInFlightLayout out;
    const int w = in.width;
    const int h = in.height;
    int top = in.pageTabs ? kTabHeight : 0;
    out.tabs = {0, 0, w, top};
    // Taken before the banner's height is added, so the banner has its place even while hidden.
    out.banner.top = top;
    if (in.bannerShown)
        top += kBannerHeight;
    out.pageTop = top;

    if (w > h) {
        // A height of zero would divide by zero in StripSize, so the plain eleventh is used.
        const int s = h > 0 ? StripSize(w, h) : w / 11;
        out.strip = s;
        out.softKeys = {w - s, 0, w, h};
        out.mainMenuColumns = StatusColumns(in.mainMenuHeight, h);
        const int mainWidth = out.mainMenuColumns * kMenuColumnWidth;
        out.mainMenu = {w - s - mainWidth, 0, w - s, h};
        out.pageMenuColumns = PageMenuColumns(in.pageCount, h);
        const int pageWidth = out.pageMenuColumns * kMenuColumnWidth;
        out.pageMenu = {w - s - pageWidth, 0, w - s, h};
        if (in.barHidden) {
            out.pageWidth = w;
        } else {
            out.pageWidth = w - s;
            // The tabs end where the strip begins; a hidden bar leaves them the full width.
            out.tabs.right -= s;
        }
        out.pageHeight = h - top;
    } else {
        const int s = w > 0 ? StripSize(h, w) : h / 11;
        out.strip = s;
        out.softKeys = {0, h - s, w, h};
        out.mainMenuColumns = StatusColumns(in.mainMenuHeight, h - s);
        const int mainWidth = out.mainMenuColumns * kMenuColumnWidth;
        out.mainMenu = {w - mainWidth, 0, w, h - s};
        out.pageMenuColumns = PageMenuColumns(in.pageCount, h - s);
        const int pageWidth = out.pageMenuColumns * kMenuColumnWidth;
        out.pageMenu = {w - pageWidth, 0, w, h - s};
        out.pageWidth = w;
        out.pageHeight = in.barHidden ? h - top : h - s - top;
    }
    // With the bar hidden, the soft keys shrink to a square in the bottom right corner, over the
    // page; a strip of 73 gives sides of about 66. The menus keep the places computed from the
    // full strip.
    if (in.barHidden) {
        const double corner = 0.9 * out.strip;
        out.softKeys = {static_cast<int>(w - corner), static_cast<int>(h - corner), w, h};
    }
    out.banner = {0, out.banner.top, out.pageWidth, out.banner.top + kBannerHeight};
    return out;
}
