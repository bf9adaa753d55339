#include "ColorIndex.h"

#include "GDImage.h"

namespace {

// The entry a present colour has before it is numbered.
constexpr std::int32_t kPresent = 0;

int Blue(int color) { return color & 0xFF; }
int Green(int color) { return (color >> 8) & 0xFF; }
int Red(int color) { return (color >> 16) & 0xFF; }

} // namespace

CColorIndex::CColorIndex(const CGDImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            Mark(image.GetPixel(x, y));
    Number();
}

void CColorIndex::Mark(int color)
{
    std::unique_ptr<GreenLevel>& green = m_blue[Blue(color)];
    if (!green)
        green = std::make_unique<GreenLevel>();
    std::unique_ptr<RedEntries>& red = (*green)[Green(color)];
    if (!red) {
        red = std::make_unique<RedEntries>();
        red->fill(kAbsent);
    }
    (*red)[Red(color)] = kPresent;
}

void CColorIndex::Number()
{
    for (int blue = 0; blue < 256; ++blue) {
        if (!m_blue[blue])
            continue;
        for (int green = 0; green < 256; ++green) {
            RedEntries* reds = (*m_blue[blue])[green].get();
            if (!reds)
                continue;
            for (int red = 0; red < 256; ++red) {
                if ((*reds)[red] == kAbsent)
                    continue;
                (*reds)[red] = static_cast<std::int32_t>(m_colors.size());
                m_colors.push_back(red << 16 | green << 8 | blue);
            }
        }
    }
}

int CColorIndex::IndexOf(int color) const
{
    const GreenLevel* green = m_blue[Blue(color)].get();
    const RedEntries* reds = green ? (*green)[Green(color)].get() : nullptr;
    return reds ? (*reds)[Red(color)] : kAbsent;
}
