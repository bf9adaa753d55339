#pragma once
// The last route text typed into the plain-language route dialog. It lives
// for the run only: copied with the preferences, never saved.

#include "CoreObject.h"

#include <string>

class CPlainLanguagePrefs : public CCoreObject {
public:
    CPlainLanguagePrefs() = default;

    void SetDefaults() { m_strText.clear(); }
    void CopyFrom(const CPlainLanguagePrefs& other) { m_strText = other.m_strText; }

    std::string GetText() const { return m_strText; }
    void SetText(const std::string& text) { m_strText = text; }

private:
    std::string m_strText;
};
