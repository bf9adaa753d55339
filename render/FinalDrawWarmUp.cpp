// A new context's warm-up: the first frames' kinds of drawing drawn once in
// it on the warm-up thread, so that the driver compiles their code there.

#include "FinalDraw.h"

#include "FirstDrawings.h"
#include "FreeMemoryGiveBack.h"
#include "GLContext.h"

#include <GL/gl.h>

#include <vector>

void CFinalDraw::WarmUpNewContext()
{
    const CGLContext* context = m_pContext.get();
    std::vector<CStepSeries::Step> steps;
    for (int kind = 0; kind < firstdrawings::kKindCount; ++kind)
        steps.push_back([this, context, kind] { return WarmUpContext(context, kind); });
    steps.push_back([] {
        GiveBackFreeMemory();
        return true;
    });
    m_contextWarmUp.Start(std::move(steps));
}

bool CFinalDraw::WarmUpContext(const CGLContext* context, int kind)
{
    const CSingleLock lock = ScopedLock();
    // Dropped with a hidden window, or replaced: nothing to ready any more.
    if (!m_pContext || m_pContext.get() != context)
        return false;
    if (m_warmUpHook && !m_warmUpHook())
        return false;
    // The drawings go into a corner of the window's target, which every frame
    // clears or copies a whole picture over: a target of their own would
    // free the window's, and have its first frame make it again, both alive
    // at once as it does.
    constexpr int side = firstdrawings::kTargetSide;
    const bool hasTarget = m_pContext->GetTargetWidth() >= side && m_pContext->GetTargetHeight() >= side;
    if (!(hasTarget ? m_pContext->MakeCurrent() : m_pContext->SetRenderTarget(side, side)))
        return false;
    firstdrawings::Draw(*this, kind);
    // The driver compiles as it draws, which it may leave to its own threads.
    glFinish();
    m_pContext->DoneCurrent();
    return true;
}
