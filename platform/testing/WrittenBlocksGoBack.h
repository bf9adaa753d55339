#pragma once
// Whether a window gives back the heap's free memory, read from the resident
// set after written blocks (CWrittenBlocks) stood for what it freed.

#include "ResidentMemory.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

// Whether the resident set falls, within a few seconds, by a third of the
// written blocks below `fromKb`: the trim does not reach all of the heap's
// free pages here (about 18 of the 32 MB come back), and a window that gives
// back nothing gives back none.
inline ::testing::AssertionResult WrittenBlocksGoBackFrom(long fromKb)
{
    const long givenBackKb = CWrittenBlocks::kTotalKb / 3;
    if (QTest::qWaitFor([&] { return ResidentKb() < fromKb - givenBackKb; }, 5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "resident before " << fromKb << " KB, after " << ResidentKb() << " KB";
}

// Whether the memory a window frees goes back once it is hidden (`hide`):
// written blocks stand for it, freed below a block still in use, where the
// heap keeps them until told.
inline ::testing::AssertionResult FreedBlocksGoBackAfter(const std::function<void()>& hide)
{
    CWrittenBlocks freed;
    void* const inUse = std::malloc(CWrittenBlocks::kBytes);
    freed.Free();
    const long freedKb = ResidentKb();
    hide();
    ::testing::AssertionResult givenBack = WrittenBlocksGoBackFrom(freedKb);
    std::free(inUse);
    return givenBack;
}
