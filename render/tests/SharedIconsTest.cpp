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

} // namespace
