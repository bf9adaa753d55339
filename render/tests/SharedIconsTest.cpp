// The icon package is shared by every window's build thread and the frames
// drawn on the main thread at once: a build or the OpenGL route symbols take
// the pictures with their own transparent colour without writing the
// package's picture, which another thread may be reading.

#include "BuildImageBase.h"
#include "DisplayMapPrefs.h"
#include "GDImage.h"
#include "IconsGL.h"
#include "RendererGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kPackageKey = 0x00FF00;

CGDImage& PackageIcon()
{
    static CGDImage icon(8, 8);
    return icon;
}

CGDImage* FindPackageIcon(const std::string& name)
{
    return name == "checkpoint.png" ? &PackageIcon() : nullptr;
}

TEST(SharedIcons, UsesWithTheirOwnKeyNeverWriteThePackagesPicture)
{
    PackageIcon().SetTransparentColor(kPackageKey);
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder(3, &settings, nullptr, "", &FindPackageIcon, false);
    const struct {
        const char* use;
        const CGDImage* picture;
        int key;
    } uses[] = {
        {"overlay key", builder.LoadIcon("checkpoint"), CBuildImageBase::kOverlayKey},
        {"a key of its own", builder.LoadIconKeyed("checkpoint", 0x123456), 0x123456},
        {"overlay key again", builder.LoadIcon("checkpoint"), CBuildImageBase::kOverlayKey},
    };
    for (const auto& use : uses) {
        ASSERT_NE(use.picture, nullptr) << use.use;
        EXPECT_EQ(use.picture->GetTransparentColor(), use.key) << use.use;
        EXPECT_EQ(use.picture->GetWidth(), 8) << use.use;
    }
    EXPECT_EQ(builder.LoadIcon("missing"), nullptr);

    g_pFindIcon = &FindPackageIcon;
    CIconsGLList symbols;
    const CGDImage* symbol = symbols.FindOrAdd(CIconsGLList::kRoutePoint)->GetIcon();
    g_pFindIcon = nullptr;
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetTransparentColor(), CBuildImageBase::kOverlayKey);
    symbols.DeleteAll();

    EXPECT_EQ(PackageIcon().GetTransparentColor(), kPackageKey);
}

// A package read again (each test's own, or a new data set) can put another
// picture where one of the first package's lay, at the very address the
// keyed copies are known by: the map then drew every airport with another
// symbol's picture.
CGDImage& ReplacedIcon()
{
    static CGDImage icon(4, 4);
    return icon;
}

CGDImage* FindReplacedIcon(const std::string& name)
{
    return name == "tower.png" ? &ReplacedIcon() : nullptr;
}

TEST(SharedIcons, APictureWhereAnOldOneLayGetsACopyOfItsOwn)
{
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder(3, &settings, nullptr, "", &FindReplacedIcon, false);
    const struct {
        const char* package;
        int colour;
    } packages[] = {{"first", 0x2F5DA8}, {"read again", 0xA1386E}, {"first once more", 0x2F5DA8}};
    std::vector<const CGDImage*> shown;
    for (const auto& package : packages) {
        ReplacedIcon().FillAll(package.colour);
        const CGDImage* picture = builder.LoadIcon("tower");
        ASSERT_NE(picture, nullptr) << package.package;
        EXPECT_EQ(picture->GetPixel(1, 1), package.colour) << package.package;
        EXPECT_EQ(picture->GetTransparentColor(), CBuildImageBase::kOverlayKey) << package.package;
        shown.push_back(picture);
    }
    // The first copy is still there for a window that drew it; the package
    // read again has its own at another address.
    EXPECT_NE(shown[1], shown[0]);
    EXPECT_EQ(shown[2], shown[0]);
    EXPECT_EQ(shown[0]->GetPixel(1, 1), 0x2F5DA8);
}

} // namespace
