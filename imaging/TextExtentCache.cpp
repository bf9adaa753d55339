#include "TextExtentCache.h"

CTextExtentCache& CTextExtentCache::Shared()
{
    static CTextExtentCache cache;
    return cache;
}

std::string CTextExtentCache::KeyOf(const std::string& face, int pointSize, const std::string& text)
{
    // Face names and sizes hold no zero byte, so the two that end them
    // keep every key apart, whatever the text holds.
    std::string key;
    key.reserve(face.size() + text.size() + 8);
    key += face;
    key += '\0';
    key += std::to_string(pointSize);
    key += '\0';
    key += text;
    return key;
}

bool CTextExtentCache::Find(const std::string& face, int pointSize, const std::string& text, SImageSize& size)
{
    const std::string key = KeyOf(face, pointSize, text);
    std::lock_guard<std::mutex> hold(m_lock);
    const auto found = m_sizes.find(key);
    if (found == m_sizes.end())
        return false;
    size = found->second;
    return true;
}

void CTextExtentCache::Store(const std::string& face, int pointSize, const std::string& text, SImageSize size)
{
    std::string key = KeyOf(face, pointSize, text);
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_sizes.size() >= kMaxTexts)
        m_sizes.clear();
    m_sizes.emplace(std::move(key), size);
}

int CTextExtentCache::GetSize()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<int>(m_sizes.size());
}
