#include "DataNames.h"

#include <algorithm>
#include <unordered_set>

namespace {

const std::string kNoName;
const CDataNames::RecordNumbers kNoNumbers;

} // namespace

void CDataNames::Reserve(int count)
{
    if (count <= 0)
        return;
    m_names.reserve(size_t(count));
    m_recordNumbers.reserve(size_t(count));
}

void CDataNames::AddName(const std::string& text)
{
    DropExactIndexes();
    std::string upper = ToUpper(text);
    // The names stand for their upper-case copies until one differs.
    if (m_bNamesUpper && upper != text) {
        m_upperNames = m_names;
        m_bNamesUpper = false;
    }
    if (!m_bNamesUpper)
        m_upperNames.push_back(std::move(upper));
    m_names.push_back(text);
    // Each entry gets its list now, so an entry without record numbers cannot
    // put the names and the lists out of step.
    m_recordNumbers.emplace_back();
}

void CDataNames::AddRecordNumber(int nameIndex, DWORD recordNumber)
{
    if (nameIndex >= 0 && nameIndex < GetCount())
        m_recordNumbers[size_t(nameIndex)].push_back(recordNumber);
}

void CDataNames::Clear()
{
    DropExactIndexes();
    m_names.clear();
    m_upperNames.clear();
    m_bNamesUpper = true;
    m_recordNumbers.clear();
}

const std::string& CDataNames::GetName(int index) const
{
    return index >= 0 && index < GetCount() ? m_names[size_t(index)] : kNoName;
}

const CDataNames::RecordNumbers& CDataNames::GetRecordNumbers(int index) const
{
    if (index < 0 || index >= GetCount())
        return kNoNumbers;
    return m_recordNumbers[size_t(index)];
}

void CDataNames::Append(int index, RecordNumbers& out) const
{
    const RecordNumbers& numbers = GetRecordNumbers(index);
    out.insert(out.end(), numbers.begin(), numbers.end());
}

int CDataNames::FindStart(const std::vector<std::string>& names, const std::string& text)
{
    const int count = static_cast<int>(names.size());
    if (count == 0)
        return 0;
    int lo = 0, hi = count - 1, i = (count - 1) / 2;
    do {
        if (text.compare(names[size_t(i)]) <= 0)
            hi = i;
        else
            lo = i;
        i = (lo + hi) / 2;
    } while (hi - lo > 1);
    return i;
}

void CDataNames::DropExactIndexes()
{
    if (!m_bIndexed)
        return;
    m_bIndexed = false;
    m_exactNames.Clear();
    m_exactUpperNames.Clear();
}

const CExactNameIndex& CDataNames::ExactIndexOf(const std::vector<std::string>& names) const
{
    if (!m_bIndexed) {
        const std::lock_guard<std::mutex> lock(m_indexMutex);
        if (!m_bIndexed) {
            m_exactNames.Build(m_names);
            if (!m_bNamesUpper)
                m_exactUpperNames.Build(m_upperNames);
            m_bIndexed = true;
        }
    }
    return &names == &m_names ? m_exactNames : m_exactUpperNames;
}

const std::vector<std::string>& CDataNames::UpperNames() const
{
    return m_bNamesUpper ? m_names : m_upperNames;
}

void CDataNames::Search(const std::vector<std::string>& names, const std::string& text, bool prefix,
                        RecordNumbers& out) const
{
    if (!prefix) {
        const int first = ExactIndexOf(names).FindFirst(text);
        if (first != CExactNameIndex::kNotIndexed) {
            for (size_t i = size_t(std::max(first, 0)); first >= 0 && i < names.size() && names[i] == text; ++i)
                Append(static_cast<int>(i), out);
            RemoveDuplicates(out);
            return;
        }
    }
    // The scan may start one entry before the first match; entries below the
    // text are passed over and the first one above it ends the scan.
    for (size_t i = size_t(FindStart(names, text)); i < names.size(); ++i) {
        const std::string& name = names[i];
        const bool match = prefix ? name.compare(0, text.size(), text) == 0 : name == text;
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
    RecordNumbers found;
    FindExact(text, found);
    if (found.empty()) {
        for (int i = 0; i < GetCount(); ++i)
            if (UpperNames()[size_t(i)].find(text) != std::string::npos)
                Append(i, found);
    }
    out.insert(out.end(), found.begin(), found.end());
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
