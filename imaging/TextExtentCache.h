#pragma once
// The sizes of texts as the font renderer measured them, by face, point
// size and text. Measuring lays out every glyph again, and a map measures
// the same few thousand idents and names on every build; drawing and label
// placement both ask here first. Threads measure at once (map builds run on
// their own), so every call takes the cache's lock.

#include "ImageGeometry.h"

#include <mutex>
#include <string>
#include <unordered_map>

class CTextExtentCache {
public:
    // The cache the program's pictures measure through.
    static CTextExtentCache& Shared();

    // The stored size of the text in that face and size; false when none.
    bool Find(const std::string& face, int pointSize, const std::string& text, SImageSize& size);
    void Store(const std::string& face, int pointSize, const std::string& text, SImageSize size);
    int GetSize();

private:
    // Past this many texts, which only texts that never repeat reach, the
    // cache starts again rather than grow without end.
    static constexpr std::size_t kMaxTexts = 200000;

    static std::string KeyOf(const std::string& face, int pointSize, const std::string& text);

    std::mutex m_lock;
    std::unordered_map<std::string, SImageSize> m_sizes;
};
