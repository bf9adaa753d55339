#pragma once
// One cloud layer of a report or forecast period.

#include "CoreObject.h"

#include <string>

class CCloudLayer : public CCoreObject {
public:
    static constexpr int kFew = 0;
    static constexpr int kScattered = 1;
    static constexpr int kBroken = 2;
    static constexpr int kOvercast = 3;

    // base: feet above sea level; text: as the sky text shows it, with the
    // height above ground.
    CCloudLayer(int cover, int baseFt, const std::string& text) : m_nCover(cover), m_nBaseFt(baseFt), m_strText(text) {}

    int GetCover() const { return m_nCover; }
    int GetBase() const { return m_nBaseFt; }
    const std::string& GetText() const { return m_strText; }

private:
    int m_nCover;
    int m_nBaseFt;
    std::string m_strText;
};
