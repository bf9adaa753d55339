#pragma once
// The texts of a name list kept back to back in one block, each found by its
// start and length: two allocations for the whole list however many names it
// holds, where a string per name would cost one each.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CNameTexts {
public:
    // Room for count texts of bytes in all.
    void Reserve(size_t count, size_t bytes);
    void Add(std::string_view text);
    void Clear();

    size_t GetCount() const { return m_spans.size(); }
    std::string_view At(size_t index) const
    {
        const SSpan& span = m_spans[index];
        return {m_block.data() + span.start, span.length};
    }
    // Whether the texts rise in byte order, equal ones allowed.
    bool IsSorted() const;
    // Whether any text holds a lower-case ASCII letter.
    bool HasLowerCase() const;
    // The same texts with their ASCII letters upper-cased.
    CNameTexts UpperCased() const;

private:
    struct SSpan {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    std::string m_block;
    std::vector<SSpan> m_spans;
};
