#include "ColorObject.h"

#include "Archive.h"

#include <cstdint>

IMPLEMENT_SERIAL(CColorObject, CCoreObject, VERSIONABLE_SCHEMA | 1)

CColorObject::CColorObject(int value, int color)
    : m_value(value)
    , m_color(color)
{
}

void CColorObject::Set(int value, int color)
{
    m_value = value;
    m_color = color;
}

void CColorObject::Copy(const CColorObject& other)
{
    Set(other.m_value, other.m_color);
}

void CColorObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_value) << static_cast<std::int32_t>(m_color);
        return;
    }
    std::int32_t value = 0;
    std::int32_t color = 0;
    ar >> value >> color;
    Set(value, color);
}
