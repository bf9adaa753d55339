#pragma once
// One of the standard Type 1 fonts every viewer has, so nothing is embedded.

#include "PDFBase.h"

class CPDFFont : public CPDFBase {
    DECLARE_DYNAMIC(CPDFFont)
public:
    // resourceName: how page content selects the font ("F1"); baseFont: "Helvetica".
    CPDFFont(std::string resourceName, std::string baseFont)
        : m_strResourceName(std::move(resourceName)), m_strBaseFont(std::move(baseFont)) {}

    const std::string& GetResourceName() const { return m_strResourceName; }
    const std::string& GetBaseFont() const { return m_strBaseFont; }

    void Write(std::string& out) override;

private:
    std::string m_strResourceName;
    std::string m_strBaseFont;
};
