#include "GLStrings.h"
#include "GLTestFixture.h"
#include "TextureStacks.h"

#include <GL/gl.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using TextureStacks = GLTest;

// A picture of random colours, so that a texel taken from the wrong place
// shows.
std::unique_ptr<CGDImage> Noise(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    auto picture = std::make_unique<CGDImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->SetPixel(x, y, static_cast<int>(random() & 0xFFFFFF));
    return picture;
}

// A frame of a square-scaled object, read back.
class CFrame {
public:
    CFrame()
    {
        m_ob.CreateContext(kSide, kSide, true);
        m_began = m_ob.BeginFrame();
    }
    bool Began() const { return m_began; }
    COpenGLOb& Ob() { return m_ob; }
    std::unique_ptr<CGDImage> End() { return std::unique_ptr<CGDImage>(m_ob.EndFrame(true)); }
    static constexpr int kSide = 256;

private:
    CSquareGLOb m_ob;
    bool m_began = false;
};

// Grey texels of that size, as a picture's would be.
STextureTexels GreyTexels(int width, int height)
{
    return {width, height, std::make_shared<const ImageBytes>(std::size_t(width) * height * 4, 0x7F)};
}

bool SamePixels(const CGDImage& a, const CGDImage& b)
{
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y)) {
                ADD_FAILURE() << "first difference at " << x << ", " << y;
                return false;
            }
    return true;
}

TEST_F(TextureStacks, SlicesDrawTheSamePixelsAsTexturesOfTheirOwn)
{
    // Resampled pictures, sides that are powers of two (drawn texel for
    // pixel), and text masks, upright and turned, under both filter sets.
    struct Picture { int width, height; bool mask; };
    const Picture pictures[] = {{12, 12, false}, {16, 16, false}, {8, 8, false}, {37, 11, true}, {26, 11, true}};
    const double angles[] = {0, 30, 90, 215};
    const std::string machine = testing::TempDir() + "qz-no-machine";
    for (const bool modern : {false, true}) {
        SCOPED_TRACE(modern ? "linear magnification" : "nearest");
        CQzSystemLog log(machine);
        log.SetGLStringReader([] { return std::optional<SGLStrings>(SGLStrings{"", "", "1.2 Mesa", ""}); });
        if (modern) {
            ASSERT_EQ(log.CollectInfo(), 1);
            g_pSystemLog = &log;
        }
        UseMaster();
        std::vector<std::unique_ptr<CGDImage>> sources;
        std::vector<std::unique_ptr<CGLTexture>> own;
        CTextureStacks stacks;
        std::vector<SStackedPiece> pieces;
        for (const Picture& p : pictures) {
            sources.push_back(Noise(p.width, p.height, static_cast<unsigned>(sources.size() + 1)));
            CGDImage& source = *sources.back();
            own.push_back(std::make_unique<CGLTexture>());
            if (p.mask)
                own.back()->LoadMask(source, 0x20A040);
            else
                own.back()->LoadFromImage(source, 100, false);
            const SStackedPiece* piece = stacks.Get(&source, 0, [&] {
                return p.mask ? CGLTexture::MaskTexels(source, 0x20A040) : CGLTexture::PictureTexels(source, 100, false);
            });
            ASSERT_NE(piece, nullptr);
            pieces.push_back(*piece);
        }
        m_master->DoneCurrent();

        // Each picture at each angle, once through its own texture and once
        // through its slice, in separate frames.
        const auto quadAt = [&](std::size_t picture, std::size_t angle) {
            const POINT centre{40 + 45 * static_cast<int>(angle), 30 + 45 * static_cast<int>(picture)};
            return COpenGLOb::CentredQuad(centre, sources[picture]->GetWidth(), sources[picture]->GetHeight(),
                                          angles[angle]);
        };
        CFrame separate;
        ASSERT_TRUE(separate.Began());
        for (std::size_t i = 0; i < own.size(); ++i)
            for (std::size_t a = 0; a < std::size(angles); ++a) {
                const COpenGLOb::SQuad quad = quadAt(i, a);
                separate.Ob().DrawTextureQuad(*own[i], quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight);
            }
        const auto expected = separate.End();
        CFrame stacked;
        ASSERT_TRUE(stacked.Began());
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t a = 0; a < std::size(angles); ++a) {
                const COpenGLOb::SQuad quad = quadAt(i, a);
                stacked.Ob().DrawStackedQuads(pieces[i].texture, &quad, &pieces[i].slice, 1);
            }
        const auto drawn = stacked.End();
        ASSERT_TRUE(expected && drawn);
        EXPECT_TRUE(SamePixels(*expected, *drawn));
        UseMaster();
        stacks.Clear();
        own.clear();
        m_master->DoneCurrent();
        g_pSystemLog = nullptr;
    }
}

TEST_F(TextureStacks, PiecesOfOneSizeShareTexturesUntilTheirSlicesRunOut)
{
    UseMaster();
    CTextureStacks stacks;
    int made = 0;
    const auto texels = [&made](int width, int height) {
        return [&made, width, height] {
            ++made;
            return GreyTexels(width, height);
        };
    };
    int keys[80] = {};
    const SStackedPiece first = *stacks.Get(&keys[0], 0, texels(64, 64));
    const SStackedPiece second = *stacks.Get(&keys[1], 0, texels(64, 64));
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_NE(first.slice, second.slice);
    // The same object in another colour is another piece; asked again, the
    // piece is found without making its texels.
    EXPECT_NE(stacks.Get(&keys[0], 0x20A040, texels(64, 64))->slice, first.slice);
    EXPECT_EQ(stacks.Get(&keys[0], 0, texels(64, 64))->slice, first.slice);
    EXPECT_EQ(made, 3);
    // Another size, another stack.
    EXPECT_NE(stacks.Get(&keys[2], 0, texels(16, 16))->texture, first.texture);
    EXPECT_EQ(stacks.GetTextureCount(), 2);
    // A 64 x 64 texture holds 64 slices: the 65th piece of that size starts
    // a new texture.
    for (int i = 3; i < 64; ++i)
        EXPECT_EQ(stacks.Get(&keys[i], 0, texels(64, 64))->texture, first.texture) << i;
    EXPECT_NE(stacks.Get(&keys[64], 0, texels(64, 64))->texture, first.texture);
    EXPECT_EQ(stacks.GetTextureCount(), 3);
    // Too large, or no texels: no piece, remembered.
    EXPECT_EQ(stacks.Get(&keys[65], 0, texels(256, 128)), nullptr);
    EXPECT_EQ(stacks.Get(&keys[66], 0, [] { return STextureTexels{}; }), nullptr);
    made = 0;
    EXPECT_EQ(stacks.Get(&keys[65], 0, texels(256, 128)), nullptr);
    EXPECT_EQ(made, 0);
    stacks.Clear();
    EXPECT_EQ(stacks.GetTextureCount(), 0);
}

TEST_F(TextureStacks, PiecesWiderOrTallerThanTheDriversThreeDTexturesKeepTexturesOfTheirOwn)
{
    // A long, thin piece holds few texels yet may have a side longer than
    // the driver takes in a 3-D texture, which would leave its slice empty.
    UseMaster();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &largest);
    const int side = 2 * largest;
    if (side > CTextureStacks::kLargestPiece) {
        m_master->DoneCurrent();
        GTEST_SKIP() << "this driver's 3-D textures take every piece's sides";
    }
    CTextureStacks stacks;
    int keys[3] = {};
    EXPECT_EQ(stacks.Get(&keys[0], 0, [side] { return GreyTexels(side, 1); }), nullptr);
    EXPECT_EQ(stacks.Get(&keys[1], 0, [side] { return GreyTexels(2, side); }), nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // A side the driver takes is still stacked.
    EXPECT_NE(stacks.Get(&keys[2], 0, [largest] { return GreyTexels(static_cast<int>(largest), 1); }), nullptr);
    stacks.Clear();
    m_master->DoneCurrent();
}

} // namespace
