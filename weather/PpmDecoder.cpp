#include "PpmDecoder.h"

#include "PpmModel.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The tables are built before anything can decode.
const bool tablesReady = (PpmTablesInit(), true);

constexpr std::uint8_t kSignature = 0x49;

// Reads the source; past its end every read gives -1 and marks the underrun.
class CInputReader {
public:
    CInputReader(const unsigned char* data, std::size_t length) : m_data(data), m_length(length) {}

    int Read()
    {
        if (m_position < m_length)
            return m_data[m_position++];
        m_underrun = true;
        return -1;
    }
    bool Underrun() const { return m_underrun; }
    bool AllRead() const { return m_position == m_length; }

private:
    const unsigned char* m_data;
    std::size_t m_length;
    std::size_t m_position = 0;
    bool m_underrun = false;
};

// Carry-less range decoder. Every step is checked to lie inside its total, so
// a damaged stream stops instead of driving the range to 0.
class CRangeDecoder {
public:
    explicit CRangeDecoder(CInputReader& input) : m_input(input)
    {
        for (int i = 0; i < 4; ++i)
            m_code = (m_code << 8) | std::uint32_t(m_input.Read());
    }

    // Scales the range to total and gives the count the code falls on.
    std::uint32_t Threshold(std::uint32_t total)
    {
        if (total == 0 || m_range / total == 0) {
            m_failed = true;
            return 0;
        }
        m_range /= total;
        return m_code / m_range;
    }

    // Takes [start, start + size) of the total given to Threshold.
    void Decode(std::uint32_t start, std::uint32_t size, std::uint32_t total)
    {
        if (size == 0 || start >= total || size > total - start) {
            m_failed = true;
            return;
        }
        m_low += start * m_range;
        m_code -= start * m_range;
        m_range *= size;
        for (;;) {
            if ((m_low ^ (m_low + m_range)) >= kTop) {
                if (m_range >= kBottom)
                    break;
                m_range = (0 - m_low) & (kBottom - 1);
            }
            m_code = (m_code << 8) | std::uint32_t(m_input.Read());
            m_range <<= 8;
            m_low <<= 8;
        }
    }

    bool Failed() const { return m_failed; }

private:
    static constexpr std::uint32_t kTop = 1u << 24;
    static constexpr std::uint32_t kBottom = 1u << 15;

    CInputReader& m_input;
    std::uint32_t m_low = 0;
    std::uint32_t m_range = 0xFFFFFFFFu;
    std::uint32_t m_code = 0;
    bool m_failed = false;
};

constexpr int kEndSymbol = -1;
constexpr int kDataError = -2;

int DecodeSymbol(CPpmModel& model, CRangeDecoder& coder)
{
    bool masked[256] = {};
    SPpmContext* context = model.MinContext();
    if (context->numStats != 0) {
        SPpmState* s = model.Stats(context);
        const std::uint32_t total = context->summFreq;
        const std::uint32_t count = coder.Threshold(total);
        std::uint32_t high = s->freq;
        if (count < high) {
            coder.Decode(0, s->freq, total);
            const int symbol = s->symbol;
            model.UpdateFirst(s);
            return symbol;
        }
        model.EscapeFirst();
        for (unsigned i = 1; i <= context->numStats; ++i) {
            ++s;
            high += s->freq;
            if (high > count) {
                coder.Decode(high - s->freq, s->freq, total);
                const int symbol = s->symbol;
                model.UpdateOther(s);
                return symbol;
            }
        }
        if (coder.Failed() || count >= total)
            return kDataError;
        coder.Decode(high, total - high, total);
        const SPpmState* stats = model.Stats(context);
        for (unsigned i = 0; i <= context->numStats; ++i)
            masked[stats[i].symbol] = true;
    } else {
        std::uint16_t& probability = model.BinaryProbability();
        const std::uint32_t count = coder.Threshold(kPpmBinScale);
        if (count < probability) {
            coder.Decode(0, probability, kPpmBinScale);
            const int symbol = context->OneState()->symbol;
            model.UpdateBinary(probability);
            return symbol;
        }
        coder.Decode(probability, kPpmBinScale - probability, kPpmBinScale);
        model.EscapeBinary(probability);
        masked[context->OneState()->symbol] = true;
    }

    for (;;) {
        if (coder.Failed() || model.Broken())
            return kDataError;
        const unsigned maskedCount = model.MinContext()->numStats;
        if (!model.EscapeToSuffix(maskedCount))
            return kEndSymbol;
        context = model.MinContext();
        if (context->numStats < maskedCount)
            return kDataError;

        // The symbols not yet excluded, in list order.
        SPpmState* candidates[256];
        const unsigned wanted = context->numStats - maskedCount;
        unsigned found = 0;
        std::uint32_t high = 0;
        SPpmState* stats = model.Stats(context);
        for (unsigned i = 0; i <= context->numStats && found < wanted; ++i) {
            if (!masked[stats[i].symbol]) {
                high += stats[i].freq;
                candidates[found++] = &stats[i];
            }
        }
        if (found != wanted)
            return kDataError;

        std::uint32_t escapeFreq = 0;
        SPpmSee* see = model.EscapeEstimate(maskedCount, escapeFreq);
        const std::uint32_t total = high + escapeFreq;
        const std::uint32_t count = coder.Threshold(total);
        if (count < high) {
            std::uint32_t cumulative = 0;
            unsigned k = 0;
            while ((cumulative += candidates[k]->freq) <= count)
                ++k;
            SPpmState* s = candidates[k];
            coder.Decode(cumulative - s->freq, s->freq, total);
            see->Update();
            const int symbol = s->symbol;
            model.UpdateAfterEscape(s);
            return symbol;
        }
        if (coder.Failed() || count >= total)
            return kDataError;
        coder.Decode(high, total - high, total);
        see->summ = std::uint16_t(see->summ + total);
        for (unsigned k = 0; k < found; ++k)
            masked[candidates[k]->symbol] = true;
    }
}

// Keeps bytes while fewer than the expected number were written; one more
// marks the overflow.
class COutputWriter {
public:
    COutputWriter(unsigned char* data, std::size_t expected) : m_data(data), m_expected(expected) {}

    void Put(int byte)
    {
        if (m_written < m_expected)
            m_data[m_written++] = static_cast<unsigned char>(byte);
        else
            m_overflow = true;
    }
    bool Overflow() const { return m_overflow; }
    std::size_t Written() const { return m_written; }

private:
    unsigned char* m_data;
    std::size_t m_expected;
    std::size_t m_written = 0;
    bool m_overflow = false;
};

// The model memory for at most outputBytes symbols: what the header names,
// or less when decoding that many symbols cannot fill it. Each symbol adds
// at most a byte or two of text (an eighth of the memory) and, in each of
// at most maxOrder + 1 contexts, a context unit and a grown statistics
// block of at most 128 units. A model that never fills decodes alike in
// any memory, so the text stays the same.
std::uint32_t ModelBytes(int memoryByte, unsigned maxOrder, std::size_t outputBytes)
{
    constexpr std::uint64_t kLargestStatsUnits = 256 * sizeof(SPpmState) / kPpmUnitSize;
    const std::uint64_t named = std::uint64_t(memoryByte + 1) << 20;
    const std::uint64_t symbols = std::uint64_t(outputBytes) + 2;
    const std::uint64_t units = symbols * (maxOrder + 1) * (1 + kLargestStatsUnits) + kLargestStatsUnits + 1;
    // The units area is seven eighths of the memory, in whole units.
    const std::uint64_t forUnits = 8 * kPpmUnitSize * ((units + 6) / 7);
    const std::uint64_t forText = 8 * (2 * symbols + 64);
    return std::uint32_t(std::min(named, std::max(forUnits, forText)));
}

} // namespace

int PpmDecode(unsigned char* destination, std::size_t& destinationSize, const unsigned char* source,
              std::size_t sourceLength)
{
    CInputReader input(source, sourceLength);
    const int signature = input.Read();
    const int memoryByte = input.Read();
    const int modelByte = input.Read();
    if (input.Underrun())
        return kPpmShortHeader;
    const unsigned method = unsigned(modelByte) >> 4;
    const unsigned maxOrder = (unsigned(modelByte) & 15) + 1;
    if (method > CPpmModel::kFreeze)
        return kPpmBadMethod;
    if (signature != kSignature)
        return kPpmBadSignature;
    // Order 1 would continue a model from an earlier call; every call here
    // starts afresh, so such a stream cannot be decoded.
    if (maxOrder < 2)
        return kPpmBadMethod;

    auto model = std::make_unique<CPpmModel>();
    if (!model->Allocate(ModelBytes(memoryByte, maxOrder, destinationSize)))
        return kPpmOverflow;
    model->Start(maxOrder, method);

    const std::size_t expected = destinationSize;
    CRangeDecoder coder(input);
    COutputWriter output(destination, expected);
    bool damaged = false;
    for (;;) {
        const int symbol = DecodeSymbol(*model, coder);
        if (symbol == kEndSymbol)
            break;
        if (symbol == kDataError || coder.Failed() || model->Broken()) {
            damaged = true;
            break;
        }
        output.Put(symbol);
        // Nothing more can be kept, and the result is decided: stop here
        // rather than run on through a stream that may never end.
        if (output.Overflow())
            break;
    }
    model.reset();

    if (output.Overflow())
        return kPpmOverflow;
    if (input.Underrun())
        return kPpmInputOverrun;
    destinationSize = output.Written();
    if (!input.AllRead())
        return kPpmInputLeft;
    if (damaged || output.Written() != expected)
        return kPpmOutputShort;
    return kPpmOk;
}
