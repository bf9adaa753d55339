#include "OpenGLTextItem.h"

#include "GDImage.h"
#include "RgbColours.h"

namespace {

// White letters need a fill that is not white, or they would vanish with it.
constexpr int kWhiteTextFill = 0xFEFFFF;

} // namespace

COpenGLTextItem::COpenGLTextItem(const std::string& text, std::unique_ptr<CGDImage> picture, int width, int height,
                                 int fontSize, int color, int background)
    : m_text(text), m_pPicture(std::move(picture)), m_width(width), m_height(height), m_fontSize(fontSize),
      m_color(color), m_background(background)
{
}

COpenGLTextItem::~COpenGLTextItem() = default;

COpenGLTextItemList::COpenGLTextItemList() : m_pMeasure(std::make_unique<CGDImage>(10, 10)) {}

COpenGLTextItemList::~COpenGLTextItemList() = default;

std::size_t COpenGLTextItemList::KeyHash::operator()(const Key& key) const
{
    const auto& [text, fontSize, color, background] = key;
    std::size_t hash = std::hash<std::string>()(text);
    for (const int value : {fontSize, color, background})
        hash = hash * 31 + std::hash<int>()(value);
    return hash;
}

void COpenGLTextItemList::DeleteAll()
{
    m_byKey.clear();
    CCoreList::DeleteAll();
}

COpenGLTextItem* COpenGLTextItemList::FindOrAdd(const std::string& text, int fontSize, int color, int background)
{
    Key key{text, fontSize, color, background};
    if (const auto found = m_byKey.find(key); found != m_byKey.end())
        return found->second;
    const SImageSize extent = m_pMeasure->GetCachedTextExtent(text, fontSize, true);
    // A pixel of margin left and right, and the row under the baseline, so
    // that no edge of a glyph is cut off.
    auto picture = std::make_unique<CGDImage>(extent.cx + 2, extent.cy + 1);
    const bool plain = background == -1;
    const int fill = !plain ? background : color == kWhite ? kWhiteTextFill : kWhite;
    picture->FillAll(fill);
    picture->DrawCachedText(text, {1, 0}, color, fontSize, true, extent);
    if (plain)
        picture->SetTransparentColor(fill);
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    auto* item = new COpenGLTextItem(text, std::move(picture), width, height, fontSize, color, background);
    Add(item);
    m_byKey.emplace(std::move(key), item);
    return item;
}
