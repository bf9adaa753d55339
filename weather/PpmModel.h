#pragma once
// The context model of the PPM coder (variant I, revision 1): contexts up to a
// maximum order with information inheritance, binary contexts with adaptive
// probabilities, secondary escape estimation, and three ways to carry on when
// the memory is full (restart, cut off the oldest contexts, or freeze).
//
// The model only predicts and learns. A range decoder (or, in the tests, an
// encoder) picks the symbol from the current context and then calls the
// update that belongs to where the symbol was found.

#include "PpmMemory.h"
#include "PpmTables.h"

#include <cstdint>

class CPpmModel {
public:
    enum RestoreMethod : unsigned { kRestart = 0, kCutOff = 1, kFreeze = 2 };

    bool Allocate(std::uint32_t memoryBytes) { return m_memory.Allocate(memoryBytes); }
    // Starts an empty model: the order -1 context holding all 256 symbols.
    void Start(unsigned maxOrder, unsigned restoreMethod);

    SPpmContext* MinContext() const { return m_minContext; }
    SPpmState* Stats(const SPpmContext* context) const { return m_memory.States(context->stats); }
    SPpmContext* Suffix(const SPpmContext* context) const { return m_memory.Context(context->suffix); }

    // The probability (scale 2^14) that a binary context's one symbol comes next.
    std::uint16_t& BinaryProbability();
    // The escape estimate of a context entered after an escape from a context
    // of maskedCount + 1 symbols; sets escapeFreq.
    SPpmSee* EscapeEstimate(unsigned maskedCount, std::uint32_t& escapeFreq);

    // After the binary context's symbol was coded.
    void UpdateBinary(std::uint16_t& probability);
    // After an escape out of the binary context.
    void EscapeBinary(std::uint16_t& probability);
    // After the first symbol of the first context was coded.
    void UpdateFirst(SPpmState* state);
    // After another symbol of the first context was coded.
    void UpdateOther(SPpmState* state);
    // After an escape out of the first context.
    void EscapeFirst() { m_prevSuccess = 0; }
    // After a symbol of a context entered after an escape was coded.
    void UpdateAfterEscape(SPpmState* state);
    // Moves to the next shorter context that may hold an unseen symbol; false
    // when there is none (the end marker).
    bool EscapeToSuffix(unsigned maskedCount);

    // Set when the model met a state it cannot be in; coding must stop.
    bool Broken() const { return m_broken; }

private:
    void Restart();
    void Refresh(SPpmContext* context, unsigned oldNU, unsigned scale);
    std::uint32_t CutOff(SPpmContext* context, unsigned order);
    std::uint32_t RemoveBinaryContexts(SPpmContext* context, unsigned order);
    void Restore(SPpmContext* stopContext, SPpmContext* foundSuccessor);
    SPpmContext* CreateSuccessors(bool skip, SPpmState* suffixState, SPpmContext* context);
    SPpmContext* ReduceOrder(SPpmState* suffixState, SPpmContext* context);
    void UpdateModel();
    void Rescale();
    void NextContext();
    SPpmState* FindSymbol(SPpmContext* context, std::uint8_t symbol);
    void BecomeBinary(SPpmContext* context, const SPpmState& state, std::uint8_t freq);

    CPpmMemory m_memory;
    SPpmContext* m_minContext = nullptr;
    SPpmContext* m_maxContext = nullptr;
    SPpmState* m_foundState = nullptr;
    unsigned m_orderFall = 0;
    unsigned m_initEsc = 0;
    unsigned m_prevSuccess = 0;
    unsigned m_maxOrder = 0;
    unsigned m_restoreMethod = 0;
    // Signed by meaning, kept unsigned so that it wraps without harm; only
    // its sign bit is read.
    std::uint32_t m_runLength = 0;
    std::uint32_t m_initRunLength = 0;
    bool m_broken = false;
    SPpmSee m_see[24][32];
    SPpmSee m_dummySee;
    std::uint16_t m_binSumm[25][64];
};
