#pragma once
// One font of the shared font cache, made from the description windows ask
// for: height, weight, face name, italic, strike-out and symbol flags.
//
// The height is as the Windows font calls took it: above 0 the height of the
// character cell (ascent plus descent) in pixels, below 0 the character
// height without internal leading (the em size), 0 the default size.

#include "CoreObject.h"

#include <QString>

#include <memory>
#include <string>

class QFont;

// The installed font that draws a face the program names by its Windows
// name; symbol asks for the symbol face whatever the name.
struct SInstalledFace {
    QString family;
    bool bold = false;
};
SInstalledFace InstalledFaceOf(const std::string& face, bool symbol);

class CFontObject : public CCoreObject {
public:
    CFontObject(int height, int weight, const std::string& faceName, int italic, int strikeOut, unsigned symbol);
    ~CFontObject() override;
    CFontObject(const CFontObject&) = delete;
    CFontObject& operator=(const CFontObject&) = delete;

    // True when the description is this font's, the face name compared with
    // its letter case.
    bool Matches(int height, int weight, const std::string& faceName, int italic, int strikeOut,
                 unsigned symbol) const;
    // The object keeps the font.
    QFont* GetFont() const { return m_pFont.get(); }
    bool IsSymbol() const { return m_nSymbol != 0; }

private:
    std::unique_ptr<QFont> m_pFont;
    int m_nHeight;
    std::string m_strFaceName;
    int m_nWeight;
    int m_nItalic;
    int m_nStrikeOut;
    unsigned m_nSymbol;
};
