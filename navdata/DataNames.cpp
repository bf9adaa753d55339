#include "DataNames.h"

#include <algorithm>
#include <utility>
#include <unordered_set>

void CDataNames::Reserve(int count)
{
    if (count > 0)
        m_names.Reserve(size_t(count), 0);
}

void CDataNames::AddName(std::string_view text)
{
    DropDerived();
    m_names.Add(text);
}

void CDataNames::TakeEntries(NavBytes&& offsets, NavBytes&& block)
{
    DropDerived();
    m_names.Take(std::move(offsets), std::move(block));
}

void CDataNames::AddRecordNumber(int nameIndex, DWORD recordNumber)
{
    if (nameIndex < 0 || nameIndex >= GetCount())
        return;
    // The entries may move in the block, and their upper-case copies with them.
    DropDerived();
    m_names.AddNumber(size_t(nameIndex), recordNumber);
}

void CDataNames::Clear()
{
    DropDerived();
    m_names.Clear();
}

CNameEntries::CNumbers CDataNames::GetRecordNumbers(int index) const
{
    return index >= 0 && index < GetCount() ? m_names.NumbersOf(size_t(index)) : CNameEntries::CNumbers();
}

void CDataNames::Append(int index, RecordNumbers& out) const
{
    const CNameEntries::CNumbers numbers = GetRecordNumbers(index);
    out.insert(out.end(), numbers.begin(), numbers.end());
}

int CDataNames::FindStart(const CNameEntries& names, std::string_view text)
{
    const int count = static_cast<int>(names.GetCount());
    if (count == 0)
        return 0;
    int lo = 0, hi = count - 1, i = (count - 1) / 2;
    do {
        if (text.compare(names.At(size_t(i))) <= 0)
            hi = i;
        else
            lo = i;
        i = (lo + hi) / 2;
    } while (hi - lo > 1);
    return i;
}

void CDataNames::DropDerived()
{
    if (!m_bDerived)
        return;
    m_bDerived = false;
    m_upperNames.Clear();
    m_bNamesUpper = true;
    m_exactNames.Clear();
    m_exactUpperNames.Clear();
}

void CDataNames::Derive() const
{
    if (m_bDerived)
        return;
    const std::lock_guard<std::mutex> lock(m_deriveMutex);
    if (m_bDerived)
        return;
    m_bNamesUpper = !m_names.HasLowerCase();
    if (!m_bNamesUpper)
        m_upperNames = m_names.UpperCased();
    m_exactNames.Build(m_names);
    if (!m_bNamesUpper)
        m_exactUpperNames.Build(m_upperNames);
    m_bDerived = true;
}

const CNameEntries& CDataNames::UpperNames() const
{
    Derive();
    return m_bNamesUpper ? m_names : m_upperNames;
}

const CExactNameIndex& CDataNames::ExactIndexOf(const CNameEntries& names) const
{
    Derive();
    return &names == &m_names ? m_exactNames : m_exactUpperNames;
}

void CDataNames::Search(const CNameEntries& names, std::string_view text, bool prefix, RecordNumbers& out) const
{
    if (!prefix) {
        const CExactNameIndex::SRun run = ExactIndexOf(names).FindRun(text);
        if (run.first != CExactNameIndex::kNotIndexed) {
            // A single record added to none needs no search for repeats.
            if (run.onlyRecord != CExactNameIndex::kNotFound && out.empty()) {
                out.push_back(DWORD(run.onlyRecord));
                return;
            }
            for (int i = run.first; i < run.first + run.count; ++i) {
                const CNameEntries::CNumbers numbers = names.NumbersOf(size_t(i), text.size());
                out.insert(out.end(), numbers.begin(), numbers.end());
            }
            RemoveDuplicates(out);
            return;
        }
    }
    // The scan may start one entry before the first match; entries below the
    // text are passed over and the first one above it ends the scan.
    for (size_t i = size_t(FindStart(names, text)); i < names.GetCount(); ++i) {
        const std::string_view name = names.At(i);
        const bool match = prefix ? name.starts_with(text) : name == text;
        if (match)
            Append(static_cast<int>(i), out);
        else if (name.compare(text) > 0)
            break;
    }
    RemoveDuplicates(out);
}

void CDataNames::FindExact(const std::string& text, RecordNumbers& out) const
{
    Search(m_names, text, false, out);
}

std::int64_t CDataNames::FindFirstExactRecord(std::string_view text) const
{
    const CExactNameIndex::SRun run = ExactIndexOf(m_names).FindRun(text);
    if (run.first == CExactNameIndex::kNotIndexed) {
        RecordNumbers found;
        Search(m_names, text, false, found);
        return found.empty() ? -1 : std::int64_t(found.front());
    }
    if (run.onlyRecord != CExactNameIndex::kNotFound)
        return run.onlyRecord;
    // The run of equal entries: the first number of the first entry that
    // lists any.
    for (int i = run.first; i < run.first + run.count; ++i) {
        const CNameEntries::CNumbers numbers = m_names.NumbersOf(size_t(i), text.size());
        if (!numbers.empty())
            return std::int64_t(*numbers.begin());
    }
    return -1;
}

void CDataNames::FindExactUpper(const std::string& text, RecordNumbers& out) const
{
    Search(UpperNames(), ToUpper(text), false, out);
}

void CDataNames::FindPrefix(const std::string& text, RecordNumbers& out) const
{
    Search(m_names, text, true, out);
}

void CDataNames::FindPrefixUpper(const std::string& text, RecordNumbers& out) const
{
    Search(UpperNames(), ToUpper(text), true, out);
}

void CDataNames::FindContaining(const std::string& text, RecordNumbers& out) const
{
    // Into an empty array the numbers go straight, in the room it has.
    if (out.empty()) {
        FindExact(text, out);
        if (out.empty())
            FindContainingUpper(text, out);
        return;
    }
    RecordNumbers found;
    FindExact(text, found);
    if (found.empty())
        FindContainingUpper(text, found);
    if (out.empty()) {
        out = std::move(found);
        return;
    }
    out.insert(out.end(), found.begin(), found.end());
    RemoveDuplicates(out);
}

void CDataNames::FindContainingUpper(const std::string& text, RecordNumbers& out) const
{
    const CNameEntries& upperNames = UpperNames();
    for (int i = 0; i < GetCount(); ++i)
        if (upperNames.At(size_t(i)).find(text) != std::string_view::npos)
            Append(i, out);
    RemoveDuplicates(out);
}

int CDataNames::RemoveDuplicates(RecordNumbers& numbers)
{
    // A few numbers are compared with those kept sooner than hashed.
    constexpr size_t kFewNumbers = 32;
    if (numbers.size() <= kFewNumbers) {
        const auto kept = numbers.begin();
        auto keptEnd = numbers.begin();
        for (auto it = numbers.begin(); it != numbers.end(); ++it)
            if (std::find(kept, keptEnd, *it) == keptEnd)
                *keptEnd++ = *it;
        numbers.erase(keptEnd, numbers.end());
        return static_cast<int>(numbers.size());
    }
    std::unordered_set<DWORD> seen;
    size_t kept = 0;
    for (DWORD number : numbers)
        if (seen.insert(number).second)
            numbers[kept++] = number;
    numbers.resize(kept);
    return static_cast<int>(kept);
}

std::string CDataNames::ToUpper(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
