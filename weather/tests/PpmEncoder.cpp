#include "PpmEncoder.h"

#include "PpmModel.h"

#include <memory>
#include <stdexcept>

namespace {

class CRangeEncoder {
public:
    explicit CRangeEncoder(std::vector<std::uint8_t>& out) : m_out(out) {}

    void Encode(std::uint32_t start, std::uint32_t size, std::uint32_t total)
    {
        m_range /= total;
        m_low += start * m_range;
        m_range *= size;
        Normalize();
    }

    void Flush()
    {
        for (int i = 0; i < 4; ++i, m_low <<= 8)
            m_out.push_back(std::uint8_t(m_low >> 24));
    }

private:
    void Normalize()
    {
        for (;;) {
            if ((m_low ^ (m_low + m_range)) >= (1u << 24)) {
                if (m_range >= (1u << 15))
                    break;
                m_range = (0 - m_low) & ((1u << 15) - 1);
            }
            m_out.push_back(std::uint8_t(m_low >> 24));
            m_range <<= 8;
            m_low <<= 8;
        }
    }

    std::vector<std::uint8_t>& m_out;
    std::uint32_t m_low = 0;
    std::uint32_t m_range = 0xFFFFFFFFu;
};

// Codes one symbol, or the end marker for -1.
void EncodeSymbol(CPpmModel& model, CRangeEncoder& coder, int symbol)
{
    bool masked[256] = {};
    SPpmContext* context = model.MinContext();
    if (context->numStats != 0) {
        SPpmState* s = model.Stats(context);
        const std::uint32_t total = context->summFreq;
        if (s->symbol == symbol) {
            coder.Encode(0, s->freq, total);
            model.UpdateFirst(s);
            return;
        }
        model.EscapeFirst();
        std::uint32_t sum = s->freq;
        for (unsigned i = 1; i <= context->numStats; ++i) {
            ++s;
            if (s->symbol == symbol) {
                coder.Encode(sum, s->freq, total);
                model.UpdateOther(s);
                return;
            }
            sum += s->freq;
        }
        for (unsigned i = 0; i <= context->numStats; ++i)
            masked[model.Stats(context)[i].symbol] = true;
        coder.Encode(sum, total - sum, total);
    } else {
        std::uint16_t& probability = model.BinaryProbability();
        const std::uint8_t only = context->OneState()->symbol;
        if (only == symbol) {
            coder.Encode(0, probability, kPpmBinScale);
            model.UpdateBinary(probability);
            return;
        }
        coder.Encode(probability, kPpmBinScale - probability, kPpmBinScale);
        model.EscapeBinary(probability);
        masked[only] = true;
    }
    for (;;) {
        const unsigned maskedCount = model.MinContext()->numStats;
        if (!model.EscapeToSuffix(maskedCount))
            return;
        context = model.MinContext();
        std::uint32_t escapeFreq = 0;
        SPpmSee* see = model.EscapeEstimate(maskedCount, escapeFreq);
        SPpmState* stats = model.Stats(context);
        std::uint32_t sum = 0;
        for (unsigned i = 0; i <= context->numStats; ++i) {
            if (stats[i].symbol == symbol) {
                const std::uint32_t low = sum;
                for (unsigned j = i; j <= context->numStats; ++j) {
                    if (!masked[stats[j].symbol])
                        sum += stats[j].freq;
                }
                coder.Encode(low, stats[i].freq, sum + escapeFreq);
                see->Update();
                model.UpdateAfterEscape(&stats[i]);
                return;
            }
            if (!masked[stats[i].symbol])
                sum += stats[i].freq;
            masked[stats[i].symbol] = true;
        }
        coder.Encode(sum, escapeFreq, sum + escapeFreq);
        see->summ = std::uint16_t(see->summ + sum + escapeFreq);
    }
}

} // namespace

std::vector<std::uint8_t> PpmEncode(const std::vector<std::uint8_t>& data, const SPpmEncodeOptions& options)
{
    std::vector<std::uint8_t> out;
    if (options.header) {
        out.push_back(0x49);
        out.push_back(std::uint8_t(options.memoryMb - 1));
        out.push_back(std::uint8_t((options.maxOrder - 1) | (options.method << 4)));
    }
    PpmTablesInit();
    auto model = std::make_unique<CPpmModel>();
    if (!model->Allocate(options.memoryMb << 20))
        throw std::runtime_error("no memory for the PPM model");
    model->Start(options.maxOrder, options.method);
    CRangeEncoder coder(out);
    for (std::uint8_t byte : data)
        EncodeSymbol(*model, coder, byte);
    if (options.endMarker)
        EncodeSymbol(*model, coder, -1);
    coder.Flush();
    return out;
}
