#include "FontObject.h"

#include "FontFaces.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Weights as the Windows font calls count them: 0 for "any", else 1 to 1000.
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

// Windows keeps the flags in bytes.
bool ByteFlag(int flag)
{
    return static_cast<unsigned char>(flag) != 0;
}

void SetHeight(QFont& font, int height)
{
    if (height < 0) {
        // The most negative height has no positive twin.
        font.setPixelSize(height == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -height);
    } else if (height > 0) {
        // A cell height: the em size is the part of it that the face's
        // ascent and descent leave.
        font.setPixelSize(height);
        const double cell = QFontMetricsF(font).height();
        if (cell > 0) {
            const double em = std::round(double(height) * height / cell);
            font.setPixelSize(static_cast<int>(std::clamp(em, 1.0, double(std::numeric_limits<int>::max()))));
        }
    }
}

} // namespace

SInstalledFace InstalledFaceOf(const std::string& face, bool symbol)
{
    // The one table of stand-ins is the image toolkit's: a fontconfig pattern
    // "Family[:bold]".
    const std::string pattern = FontPatternOf(symbol ? std::string(kFaceSymbols) : face);
    const size_t colon = pattern.find(':');
    const std::string family = pattern.substr(0, colon);
    const bool bold = colon != std::string::npos && pattern.find("bold", colon) != std::string::npos;
    return {QString::fromLatin1(family.data(), static_cast<qsizetype>(family.size())), bold};
}

CFontObject::CFontObject(int height, int weight, const std::string& faceName, int italic, int strikeOut,
                         unsigned symbol)
    : m_pFont(std::make_unique<QFont>())
    , m_nHeight(height)
    , m_strFaceName(faceName)
    , m_nWeight(weight)
    , m_nItalic(italic)
    , m_nStrikeOut(strikeOut)
    , m_nSymbol(symbol)
{
    const SInstalledFace installed = InstalledFaceOf(faceName, symbol != 0);
    m_pFont->setFamily(installed.family);
    int qtWeight = weight <= 0 ? kWeightNormal : std::min(weight, 1000);
    if (installed.bold)
        qtWeight = std::max(qtWeight, kWeightBold);
    m_pFont->setWeight(static_cast<QFont::Weight>(qtWeight));
    m_pFont->setItalic(ByteFlag(italic));
    m_pFont->setUnderline(false);
    m_pFont->setStrikeOut(ByteFlag(strikeOut));
    SetHeight(*m_pFont, height);
}

CFontObject::~CFontObject() = default;

bool CFontObject::Matches(int height, int weight, const std::string& faceName, int italic, int strikeOut,
                          unsigned symbol) const
{
    return m_nHeight == height && m_nWeight == weight && m_nItalic == italic && m_nStrikeOut == strikeOut &&
           m_nSymbol == symbol && m_strFaceName == faceName;
}
