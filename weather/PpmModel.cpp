#include "PpmModel.h"

#include <algorithm>
#include <utility>

namespace {

// Escape frequency given to a context that grows out of a binary one, by the
// binary context's escape probability (top 4 bits).
constexpr std::uint8_t kExpEscape[16] = {25, 14, 9, 7, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 2};
constexpr std::uint16_t kInitBinEsc[8] = {0x3CDD, 0x1F3F, 0x59BF, 0x48F3, 0x64A1, 0x5ABC, 0x6632, 0x6051};

// Context flags: the context was rescaled; one of its symbols is 0x40 or
// above; the symbol that led to it is 0x40 or above.
constexpr std::uint8_t kFlagRescaled = 0x04;
constexpr std::uint8_t kFlagHighSymbol = 0x08;
constexpr std::uint8_t kFlagHighPrevious = 0x10;

// Contexts of up to this order keep a lone symbol without successor when the
// oldest contexts are cut off.
constexpr unsigned kCutOffKeepOrder = 9;

std::uint8_t HighSymbolFlag(std::uint8_t symbol)
{
    return symbol >= 0x40 ? kFlagHighSymbol : 0;
}

unsigned ProbabilityMean(unsigned probability)
{
    return (probability + (1u << (kPpmPeriodBits - 2))) >> kPpmPeriodBits;
}

} // namespace

void CPpmModel::Start(unsigned maxOrder, unsigned restoreMethod)
{
    m_maxOrder = maxOrder;
    m_restoreMethod = restoreMethod;
    m_initEsc = 0;
    m_broken = false;
    m_dummySee = PpmTables().dummySee;
    Restart();
}

void CPpmModel::Restart()
{
    const SPpmTables& tables = PpmTables();
    m_memory.Reset();
    m_orderFall = m_maxOrder;
    m_initRunLength = m_runLength = std::uint32_t(-int(std::min(m_maxOrder, 12u)) - 1);
    m_prevSuccess = 0;

    SPpmContext* root = static_cast<SPpmContext*>(m_memory.AllocContext());
    SPpmState* stats = static_cast<SPpmState*>(m_memory.AllocUnits(kPpmUnitClasses - 1));
    m_minContext = m_maxContext = root;
    root->suffix = 0;
    root->numStats = 255;
    root->flags = 0;
    root->summFreq = 256 + 1;
    root->stats = m_memory.Ref(stats);
    m_foundState = stats;
    for (unsigned i = 0; i < 256; ++i) {
        stats[i].symbol = std::uint8_t(i);
        stats[i].freq = 1;
        stats[i].SetSuccessor(0);
    }

    unsigned count = 0;
    for (unsigned row = 0; row < 25; ++row) {
        while (tables.countToIndex[count] == row)
            ++count;
        for (unsigned k = 0; k < 8; ++k) {
            const std::uint16_t probability = std::uint16_t(kPpmBinScale - kInitBinEsc[k] / (count + 1));
            for (unsigned column = k; column < 64; column += 8)
                m_binSumm[row][column] = probability;
        }
    }

    count = 0;
    for (unsigned row = 0; row < 24; ++row) {
        while (tables.countToIndex[count + 3] == row + 3)
            ++count;
        for (SPpmSee& see : m_see[row]) {
            see.shift = kPpmPeriodBits - 4;
            see.summ = std::uint16_t((2 * count + 5) << see.shift);
            see.count = 7;
        }
    }
}

SPpmState* CPpmModel::FindSymbol(SPpmContext* context, std::uint8_t symbol)
{
    // A shorter context holds every symbol of the longer ones; a miss means
    // the model went astray.
    SPpmState* stats = Stats(context);
    for (unsigned i = 0; i <= context->numStats; ++i) {
        if (stats[i].symbol == symbol)
            return &stats[i];
    }
    m_broken = true;
    return stats;
}

void CPpmModel::BecomeBinary(SPpmContext* context, const SPpmState& state, std::uint8_t freq)
{
    context->flags = std::uint8_t((context->flags & kFlagHighPrevious) + HighSymbolFlag(state.symbol));
    *context->OneState() = state;
    context->OneState()->freq = freq;
}

void CPpmModel::Refresh(SPpmContext* context, unsigned oldNU, unsigned scale)
{
    unsigned left = context->numStats;
    SPpmState* s = static_cast<SPpmState*>(m_memory.ShrinkUnits(Stats(context), oldNU, (left + 2) >> 1));
    context->stats = m_memory.Ref(s);
    unsigned flags = (context->flags & (kFlagHighPrevious + kFlagRescaled * scale)) + HighSymbolFlag(s->symbol);
    std::uint32_t escFreq = context->summFreq - s->freq;
    s->freq = std::uint8_t((s->freq + scale) >> scale);
    std::uint32_t sumFreq = s->freq;
    do {
        ++s;
        escFreq -= s->freq;
        s->freq = std::uint8_t((s->freq + scale) >> scale);
        sumFreq += s->freq;
        flags |= HighSymbolFlag(s->symbol);
    } while (--left);
    context->summFreq = std::uint16_t(sumFreq + ((escFreq + scale) >> scale));
    context->flags = std::uint8_t(flags);
}

std::uint32_t CPpmModel::CutOff(SPpmContext* context, unsigned order)
{
    if (context->numStats == 0) {
        SPpmState* s = context->OneState();
        if (!m_memory.IsText(s->Successor())) {
            if (order < m_maxOrder)
                s->SetSuccessor(CutOff(m_memory.Context(s->Successor()), order + 1));
            else
                s->SetSuccessor(0);
            if (s->Successor() != 0 || order <= kCutOffKeepOrder)
                return m_memory.Ref(context);
        }
        m_memory.SpecialFreeUnit(context);
        return 0;
    }

    const unsigned nu = (unsigned(context->numStats) + 2) >> 1;
    context->stats = m_memory.Ref(m_memory.MoveUnitsUp(Stats(context), nu));
    SPpmState* stats = Stats(context);

    // Symbols whose successor never became a context go to the end and are
    // dropped (the order-0 context keeps them, without successor).
    int last = context->numStats;
    for (int i = context->numStats; i >= 0; --i) {
        SPpmState& s = stats[i];
        if (m_memory.IsText(s.Successor())) {
            s.SetSuccessor(0);
            std::swap(s, stats[last--]);
        } else if (order < m_maxOrder) {
            s.SetSuccessor(CutOff(m_memory.Context(s.Successor()), order + 1));
        } else {
            s.SetSuccessor(0);
        }
    }

    if (last != context->numStats && order != 0) {
        context->numStats = std::uint8_t(last);
        if (last < 0) {
            m_memory.FreeUnits(stats, nu);
            m_memory.SpecialFreeUnit(context);
            return 0;
        }
        if (last == 0) {
            const SPpmState kept = stats[0];
            BecomeBinary(context, kept, std::uint8_t((kept.freq + 11) >> 3));
            m_memory.FreeUnits(stats, nu);
        } else {
            Refresh(context, nu, context->summFreq > 16 * unsigned(last));
        }
    }
    return m_memory.Ref(context);
}

std::uint32_t CPpmModel::RemoveBinaryContexts(SPpmContext* context, unsigned order)
{
    if (context->numStats == 0) {
        SPpmState* s = context->OneState();
        if (!m_memory.IsText(s->Successor()) && order < m_maxOrder)
            s->SetSuccessor(RemoveBinaryContexts(m_memory.Context(s->Successor()), order + 1));
        else
            s->SetSuccessor(0);
        // The suffix may have gone already (several longer contexts can share
        // it); freed units read as flags 0xFF.
        const SPpmContext* suffix = Suffix(context);
        if (s->Successor() == 0 && (suffix->numStats == 0 || suffix->flags == 0xFF)) {
            m_memory.FreeUnits(context, 1);
            return 0;
        }
        return m_memory.Ref(context);
    }

    SPpmState* stats = Stats(context);
    for (int i = context->numStats; i >= 0; --i) {
        SPpmState& s = stats[i];
        if (!m_memory.IsText(s.Successor()) && order < m_maxOrder)
            s.SetSuccessor(RemoveBinaryContexts(m_memory.Context(s.Successor()), order + 1));
        else
            s.SetSuccessor(0);
    }
    return m_memory.Ref(context);
}

void CPpmModel::Restore(SPpmContext* stopContext, SPpmContext* foundSuccessor)
{
    m_memory.ResetText(0);

    // Take back the symbol just added to the contexts above the failure.
    SPpmContext* c = m_maxContext;
    for (; c != stopContext; c = Suffix(c)) {
        if (--c->numStats == 0) {
            SPpmState* stats = Stats(c);
            const SPpmState kept = stats[0];
            BecomeBinary(c, kept, std::uint8_t((kept.freq + 11) >> 3));
            m_memory.SpecialFreeUnit(stats);
        } else {
            Refresh(c, (c->numStats + 3) >> 1, 0);
        }
    }
    // Raise the escape frequency of the contexts it escaped from.
    for (; c != m_minContext; c = Suffix(c)) {
        if (c->numStats == 0) {
            SPpmState* s = c->OneState();
            s->freq = std::uint8_t(s->freq - (s->freq >> 1));
        } else {
            c->summFreq = std::uint16_t(c->summFreq + 4);
            if (c->summFreq > 128 + 4 * unsigned(c->numStats))
                Refresh(c, (c->numStats + 2) >> 1, 1);
        }
    }

    if (m_restoreMethod > kFreeze) {
        // Frozen: no new contexts; carry on from the longest one there is.
        if (!foundSuccessor || m_memory.IsText(m_memory.Ref(foundSuccessor))) {
            m_broken = true;
            foundSuccessor = m_maxContext;
        }
        m_maxContext = foundSuccessor;
        m_memory.NudgeGlue();
    } else if (m_restoreMethod == kFreeze) {
        while (m_maxContext->suffix)
            m_maxContext = Suffix(m_maxContext);
        RemoveBinaryContexts(m_maxContext, 0);
        ++m_restoreMethod;
        m_memory.ResetGlue();
        m_orderFall = m_maxOrder;
    } else if (m_restoreMethod == kRestart || m_memory.UsedBytes() < (m_memory.Size() >> 1)) {
        Restart();
    } else {
        while (m_maxContext->suffix)
            m_maxContext = Suffix(m_maxContext);
        // Each pass strips the contexts left without successors by the one
        // before. A later pass that frees nothing never will: a model built
        // to that state would cut off for ever, so the stream is given up.
        std::uint32_t used = m_memory.UsedBytes();
        for (unsigned pass = 1;; ++pass) {
            CutOff(m_maxContext, 0);
            m_memory.ExpandTextArea();
            const std::uint32_t before = used;
            used = m_memory.UsedBytes();
            if (used <= 3 * (m_memory.Size() >> 2))
                break;
            if (pass >= 2 && used >= before) {
                m_broken = true;
                break;
            }
        }
        m_memory.ResetGlue();
        m_orderFall = m_maxOrder;
    }
    m_minContext = m_maxContext;
}

SPpmContext* CPpmModel::CreateSuccessors(bool skip, SPpmState* suffixState, SPpmContext* c)
{
    const std::uint32_t upBranch = m_foundState->Successor();
    SPpmState* pending[kPpmMaxOrder + 2];
    unsigned pendingCount = 0;
    if (!skip)
        pending[pendingCount++] = m_foundState;

    while (c->suffix) {
        c = Suffix(c);
        SPpmState* s;
        if (suffixState) {
            s = suffixState;
            suffixState = nullptr;
        } else if (c->numStats != 0) {
            s = FindSymbol(c, m_foundState->symbol);
            if (s->freq < kPpmMaxFreq - 9) {
                ++s->freq;
                ++c->summFreq;
            }
        } else {
            s = c->OneState();
            s->freq = std::uint8_t(s->freq + (Suffix(c)->numStats == 0 && s->freq < 24));
        }
        const std::uint32_t successor = s->Successor();
        if (successor != upBranch) {
            c = m_memory.Context(successor);
            if (pendingCount == 0)
                return c;
            break;
        }
        if (pendingCount == std::size(pending)) {
            m_broken = true;
            return nullptr;
        }
        pending[pendingCount++] = s;
    }

    // The new contexts predict the symbol that followed in the text.
    const std::uint8_t newSymbol = *m_memory.Ptr(upBranch);
    const std::uint8_t flags = std::uint8_t((m_foundState->symbol >= 0x40 ? kFlagHighPrevious : 0)
                                            + HighSymbolFlag(newSymbol));
    std::uint8_t newFreq;
    if (c->numStats == 0) {
        newFreq = c->OneState()->freq;
    } else {
        const SPpmState* s = FindSymbol(c, newSymbol);
        const std::uint32_t cf = s->freq - 1u;
        std::uint32_t s0 = c->summFreq - c->numStats - cf;
        if (s0 == 0) {
            m_broken = true;
            s0 = 1;
        }
        newFreq = std::uint8_t(1 + ((2 * cf <= s0) ? (5 * cf > s0) : ((cf + 2 * s0 - 3) / s0)));
    }

    do {
        SPpmContext* child = static_cast<SPpmContext*>(m_memory.AllocContext());
        if (!child)
            return nullptr;
        child->numStats = 0;
        child->flags = flags;
        SPpmState* one = child->OneState();
        one->symbol = newSymbol;
        one->freq = newFreq;
        one->SetSuccessor(upBranch + 1);
        child->suffix = m_memory.Ref(c);
        pending[--pendingCount]->SetSuccessor(m_memory.Ref(child));
        c = child;
    } while (pendingCount != 0);
    return c;
}

SPpmContext* CPpmModel::ReduceOrder(SPpmState* suffixState, SPpmContext* c)
{
    const bool frozen = m_restoreMethod > kFreeze;
    SPpmContext* const start = c;
    const std::uint32_t upBranch = m_memory.Ref(m_memory.m_text);
    SPpmState* pending[kPpmMaxOrder + 2];
    unsigned pendingCount = 0;
    pending[pendingCount++] = m_foundState;
    m_foundState->SetSuccessor(upBranch);
    ++m_orderFall;

    SPpmState* s = nullptr;
    for (;;) {
        if (suffixState) {
            c = Suffix(c);
            s = suffixState;
            suffixState = nullptr;
        } else {
            if (!c->suffix) {
                if (frozen) {
                    while (pendingCount != 0)
                        pending[--pendingCount]->SetSuccessor(m_memory.Ref(c));
                    m_memory.ResetText(1);
                    m_orderFall = 1;
                }
                return c;
            }
            c = Suffix(c);
            if (c->numStats != 0) {
                s = FindSymbol(c, m_foundState->symbol);
                if (s->freq < kPpmMaxFreq - 9) {
                    s->freq = std::uint8_t(s->freq + 2);
                    c->summFreq = std::uint16_t(c->summFreq + 2);
                }
            } else {
                s = c->OneState();
                s->freq = std::uint8_t(s->freq + (s->freq < 32));
            }
        }
        if (s->Successor() != 0)
            break;
        if (pendingCount == std::size(pending)) {
            m_broken = true;
            return nullptr;
        }
        pending[pendingCount++] = s;
        s->SetSuccessor(upBranch);
        ++m_orderFall;
    }

    if (frozen) {
        c = m_memory.Context(s->Successor());
        while (pendingCount != 0)
            pending[--pendingCount]->SetSuccessor(m_memory.Ref(c));
        m_memory.ResetText(1);
        m_orderFall = 1;
        return c;
    }
    if (s->Successor() <= upBranch) {
        SPpmState* found = m_foundState;
        m_foundState = s;
        SPpmContext* successor = CreateSuccessors(false, nullptr, c);
        s->SetSuccessor(successor ? m_memory.Ref(successor) : 0);
        m_foundState = found;
    }
    if (m_orderFall == 1 && start == m_maxContext) {
        m_foundState->SetSuccessor(s->Successor());
        --m_memory.m_text;
    }
    return s->Successor() ? m_memory.Context(s->Successor()) : nullptr;
}

void CPpmModel::UpdateModel()
{
    const std::uint8_t fSymbol = m_foundState->symbol;
    const unsigned fFreq = m_foundState->freq;
    std::uint32_t fSuccessor = m_foundState->Successor();

    // The shorter context saw the symbol too.
    SPpmState* s = nullptr;
    if (m_foundState->freq < kPpmMaxFreq / 4 && m_minContext->suffix) {
        SPpmContext* c = Suffix(m_minContext);
        if (c->numStats == 0) {
            s = c->OneState();
            if (s->freq < 32)
                ++s->freq;
        } else {
            s = Stats(c);
            if (s->symbol != fSymbol) {
                s = FindSymbol(c, fSymbol);
                if (s != Stats(c) && s[0].freq >= s[-1].freq) {
                    std::swap(s[0], s[-1]);
                    --s;
                }
            }
            if (s->freq < kPpmMaxFreq - 9) {
                s->freq = std::uint8_t(s->freq + 2);
                c->summFreq = std::uint16_t(c->summFreq + 2);
            }
        }
    }

    SPpmContext* c = m_maxContext;
    if (m_orderFall == 0 && fSuccessor) {
        SPpmContext* created = CreateSuccessors(true, s, m_minContext);
        if (!created) {
            m_foundState->SetSuccessor(0);
            Restore(c, m_memory.Context(fSuccessor));
            return;
        }
        m_foundState->SetSuccessor(m_memory.Ref(created));
        m_minContext = m_maxContext = created;
        return;
    }

    *m_memory.m_text++ = fSymbol;
    std::uint32_t successor = m_memory.Ref(m_memory.m_text);
    if (m_memory.m_text >= m_memory.m_unitsStart) {
        Restore(c, m_memory.Context(fSuccessor));
        return;
    }

    if (!fSuccessor) {
        SPpmContext* reduced = ReduceOrder(s, m_minContext);
        if (!reduced) {
            Restore(c, nullptr);
            return;
        }
        fSuccessor = m_memory.Ref(reduced);
    } else if (m_memory.IsText(fSuccessor)) {
        SPpmContext* created = CreateSuccessors(false, s, m_minContext);
        if (!created) {
            Restore(c, nullptr);
            return;
        }
        fSuccessor = m_memory.Ref(created);
    }

    if (--m_orderFall == 0) {
        successor = fSuccessor;
        m_memory.m_text -= (m_maxContext != m_minContext);
    } else if (m_restoreMethod > kFreeze) {
        successor = fSuccessor;
        m_memory.ResetText(0);
        m_orderFall = 0;
    }

    // Add the symbol to every context from the longest down to the one it
    // was found in.
    const unsigned ns = m_minContext->numStats;
    const std::uint32_t s0 = m_minContext->summFreq - ns - fFreq;
    const std::uint8_t flag = HighSymbolFlag(fSymbol);
    for (; c != m_minContext; c = Suffix(c)) {
        const unsigned ns1 = c->numStats;
        if (ns1 != 0) {
            if (ns1 & 1) {
                void* grown = m_memory.GrowUnits(Stats(c), (ns1 + 1) >> 1);
                if (!grown) {
                    Restore(c, m_memory.Context(fSuccessor));
                    return;
                }
                c->stats = m_memory.Ref(grown);
            }
            c->summFreq = std::uint16_t(c->summFreq + (3 * ns1 + 1 < ns));
        } else {
            SPpmState* stats = static_cast<SPpmState*>(m_memory.AllocUnits(0));
            if (!stats) {
                Restore(c, m_memory.Context(fSuccessor));
                return;
            }
            *stats = *c->OneState();
            c->stats = m_memory.Ref(stats);
            if (stats->freq < kPpmMaxFreq / 4 - 1)
                stats->freq = std::uint8_t(stats->freq << 1);
            else
                stats->freq = kPpmMaxFreq - 4;
            c->summFreq = std::uint16_t(stats->freq + m_initEsc + (ns > 2));
        }

        std::uint32_t cf = 2 * fFreq * (c->summFreq + 6u);
        const std::uint32_t sf = s0 + c->summFreq;
        if (cf < 6 * sf) {
            cf = 1 + (cf > sf) + (cf >= 4 * sf);
            c->summFreq = std::uint16_t(c->summFreq + 4);
        } else {
            cf = 4 + (cf > 9 * sf) + (cf > 12 * sf) + (cf > 15 * sf);
            c->summFreq = std::uint16_t(c->summFreq + cf);
        }
        SPpmState* added = Stats(c) + ns1 + 1;
        added->SetSuccessor(successor);
        added->symbol = fSymbol;
        added->freq = std::uint8_t(cf);
        c->flags |= flag;
        c->numStats = std::uint8_t(ns1 + 1);
    }
    m_maxContext = m_minContext = m_memory.Context(fSuccessor);
}

void CPpmModel::Rescale()
{
    SPpmContext* mc = m_minContext;
    SPpmState* stats = Stats(mc);

    // The symbol just seen moves to the front.
    SPpmState* s = m_foundState;
    {
        const SPpmState found = *s;
        for (; s != stats; --s)
            s[0] = s[-1];
        *s = found;
    }
    std::uint32_t escFreq = mc->summFreq - s->freq;
    const unsigned adder = (m_orderFall != 0 || m_restoreMethod > kFreeze);
    s->freq = std::uint8_t((s->freq + 4 + adder) >> 1);
    unsigned sumFreq = s->freq;

    // Halve every frequency, keeping the list sorted by frequency.
    unsigned left = mc->numStats;
    do {
        ++s;
        escFreq -= s->freq;
        s->freq = std::uint8_t((s->freq + adder) >> 1);
        sumFreq += s->freq;
        if (s[0].freq > s[-1].freq) {
            const SPpmState moving = *s;
            SPpmState* to = s;
            do {
                to[0] = to[-1];
            } while (--to != stats && moving.freq > to[-1].freq);
            *to = moving;
        }
    } while (--left);

    if (s->freq == 0) {
        // Symbols that fell to 0 are dropped.
        const unsigned oldNumStats = mc->numStats;
        unsigned dropped = 0;
        do {
            ++dropped;
        } while ((--s)->freq == 0);
        escFreq += dropped;
        mc->numStats = std::uint8_t(mc->numStats - dropped);
        if (mc->numStats == 0) {
            SPpmState kept = *stats;
            unsigned freq = (2 * kept.freq + escFreq - 1) / escFreq;
            kept.freq = std::uint8_t(std::min(freq, kPpmMaxFreq / 3));
            m_memory.FreeUnits(stats, (oldNumStats + 2) >> 1);
            BecomeBinary(mc, kept, kept.freq);
            m_foundState = mc->OneState();
            return;
        }
        const unsigned oldNU = (oldNumStats + 2) >> 1;
        const unsigned newNU = (unsigned(mc->numStats) + 2) >> 1;
        if (oldNU != newNU)
            mc->stats = m_memory.Ref(m_memory.ShrinkUnits(stats, oldNU, newNU));
        std::uint8_t flags = mc->flags & std::uint8_t(~kFlagHighSymbol);
        const SPpmState* kept = Stats(mc);
        for (unsigned i = 0; i <= mc->numStats; ++i)
            flags |= HighSymbolFlag(kept[i].symbol);
        mc->flags = flags;
    }
    mc->summFreq = std::uint16_t(sumFreq + escFreq - (escFreq >> 1));
    mc->flags |= kFlagRescaled;
    m_foundState = Stats(mc);
}

std::uint16_t& CPpmModel::BinaryProbability()
{
    const SPpmTables& tables = PpmTables();
    const unsigned freq = m_minContext->OneState()->freq;
    unsigned row = freq != 0 ? tables.countToIndex[freq - 1] : 0;
    unsigned column = tables.countToBinIndex[Suffix(m_minContext)->numStats] + m_prevSuccess
                      + m_minContext->flags + ((m_runLength >> 26) & 0x20);
    if (freq == 0 || row >= 25 || column >= 64) {
        m_broken = true;
        row = 0;
        column = 0;
    }
    return m_binSumm[row][column];
}

SPpmSee* CPpmModel::EscapeEstimate(unsigned maskedCount, std::uint32_t& escapeFreq)
{
    const SPpmContext* mc = m_minContext;
    const unsigned ns = mc->numStats;
    if (ns == 255) {
        escapeFreq = 1;
        return &m_dummySee;
    }
    const unsigned row = PpmTables().countToIndex[ns + 2] - 3u;
    const unsigned column = (mc->summFreq > 11 * (ns + 1)) + 2 * (2 * ns < Suffix(mc)->numStats + maskedCount)
                            + mc->flags;
    if (row >= 24 || column >= 32) {
        m_broken = true;
        escapeFreq = 1;
        return &m_dummySee;
    }
    SPpmSee* see = &m_see[row][column];
    escapeFreq = see->TakeMean();
    return see;
}

void CPpmModel::NextContext()
{
    SPpmContext* next = m_memory.Context(m_foundState->Successor());
    if (m_orderFall == 0 && !m_memory.IsText(m_foundState->Successor())) {
        m_minContext = m_maxContext = next;
    } else {
        UpdateModel();
        m_minContext = m_maxContext;
    }
}

void CPpmModel::UpdateBinary(std::uint16_t& probability)
{
    probability = std::uint16_t(probability + (1u << kPpmIntBits) - ProbabilityMean(probability));
    m_foundState = m_minContext->OneState();
    m_foundState->freq = std::uint8_t(m_foundState->freq + (m_foundState->freq < 196));
    m_prevSuccess = 1;
    ++m_runLength;
    NextContext();
}

void CPpmModel::EscapeBinary(std::uint16_t& probability)
{
    probability = std::uint16_t(probability - ProbabilityMean(probability));
    m_initEsc = kExpEscape[probability >> 10];
    m_prevSuccess = 0;
}

void CPpmModel::UpdateFirst(SPpmState* state)
{
    m_foundState = state;
    m_prevSuccess = (2u * state->freq >= m_minContext->summFreq);
    m_runLength += m_prevSuccess;
    m_minContext->summFreq = std::uint16_t(m_minContext->summFreq + 4);
    state->freq = std::uint8_t(state->freq + 4);
    if (state->freq > kPpmMaxFreq)
        Rescale();
    NextContext();
}

void CPpmModel::UpdateOther(SPpmState* state)
{
    m_foundState = state;
    state->freq = std::uint8_t(state->freq + 4);
    m_minContext->summFreq = std::uint16_t(m_minContext->summFreq + 4);
    if (state[0].freq > state[-1].freq) {
        std::swap(state[0], state[-1]);
        m_foundState = --state;
        if (state->freq > kPpmMaxFreq)
            Rescale();
    }
    NextContext();
}

void CPpmModel::UpdateAfterEscape(SPpmState* state)
{
    m_foundState = state;
    m_minContext->summFreq = std::uint16_t(m_minContext->summFreq + 4);
    state->freq = std::uint8_t(state->freq + 4);
    if (state->freq > kPpmMaxFreq)
        Rescale();
    m_runLength = m_initRunLength;
    UpdateModel();
    m_minContext = m_maxContext;
}

bool CPpmModel::EscapeToSuffix(unsigned maskedCount)
{
    do {
        ++m_orderFall;
        if (!m_minContext->suffix)
            return false;
        m_minContext = Suffix(m_minContext);
    } while (m_minContext->numStats == maskedCount);
    return true;
}
