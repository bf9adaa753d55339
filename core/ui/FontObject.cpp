#include "FontObject.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Weights as the Windows font calls count them: 0 for "any", else 1 to 1000.
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

// The Windows faces have no twins here: Liberation Sans and Mono share the
// metrics of Arial and Courier New, so text measures as the layouts were made
// for; the symbol face is drawn from DejaVu Sans, which holds the symbols.
struct SFaceStandIn {
    const char* face;
    const char* family;
    bool bold;
};

constexpr SFaceStandIn kStandIns[] = {
    {"Arial", "Liberation Sans", false},
    {"Arial Bold", "Liberation Sans", true},
    {"Courier New", "Liberation Mono", false},
    {"Wingdings", "DejaVu Sans", false},
};
constexpr const char* kSymbolFace = "Wingdings";

// Windows keeps the flags in bytes.
bool ByteFlag(int flag)
{
    return static_cast<unsigned char>(flag) != 0;
}

void SetHeight(QFont& font, int height)
{
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: the em size is the part of it that the face's
        // ascent and descent leave.
        font.setPixelSize(height);
        const double cell = QFontMetricsF(font).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * height / cell))));
    }
}

} // namespace

SInstalledFace InstalledFaceOf(const std::string& face, bool symbol)
{
    const std::string& wanted = symbol ? std::string(kSymbolFace) : face;
    for (const SFaceStandIn& standIn : kStandIns)
        if (wanted == standIn.face)
            return {standIn.family, standIn.bold};
    return {QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())), false};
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
