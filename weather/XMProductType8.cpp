#include "XMProductType8.h"

#include "GDImage.h"

#include <memory>
#include <new>

namespace {

constexpr int kThreeLevelColors[] = {0, 0x64C864, 0xD21432, 0xFFFFFF};

} // namespace

CXMProductType8::CXMProductType8(const std::uint8_t* block, std::size_t length) : CXMRaster(block, length)
{
    m_valid = false;
    if (!IsCurrent() || m_pixels.empty())
        return;
    try {
        auto image = std::make_unique<CGDImage>(m_width, m_height);
        if (!image->HasImage())
            throw std::bad_alloc();
        for (std::int32_t row = 0; row < m_height; ++row) {
            const std::uint8_t* values = m_pixels.data() + std::size_t(row) * std::size_t(m_width);
            for (std::int32_t column = 0; column < m_width; ++column) {
                if (const int color = LevelColor(values[column]))
                    image->SetPixel(column, row, color);
            }
        }
        m_pImage = image.release();
        m_valid = true;
    } catch (const std::bad_alloc&) {
        LogBadBlock(std::int8_t(block[0]), "no memory for the three-level picture");
    }
}

CXMProductType8::~CXMProductType8()
{
    delete m_pImage;
}

int CXMProductType8::LevelColor(int value)
{
    if (value < 0 || value >= int(std::size(kThreeLevelColors)))
        return 0;
    return kThreeLevelColors[value];
}
