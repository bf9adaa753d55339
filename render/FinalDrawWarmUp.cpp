// A new context's warm-up: the frames' kinds of drawing drawn once in it on
// a thread of its own, so that the driver compiles their code there.

#include "FinalDraw.h"

#include "FirstDrawings.h"
#include "GLContext.h"

#include <GL/gl.h>

#include <vector>

void CFinalDraw::WarmUpNewContext()
{
    const CGLContext* context = m_pContext.get();
    std::vector<CStepThread::Step> steps;
    for (int kind = 0; kind < firstdrawings::kKindCount; ++kind)
        steps.push_back([this, context, kind] { return WarmUpContext(context, kind); });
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
    // The drawings go into a target of their own, never one a frame shows:
    // the first frame makes the window's anew.
    constexpr int side = firstdrawings::kTargetSide;
    const bool small = m_pContext->GetTargetWidth() == side && m_pContext->GetTargetHeight() == side;
    if (!(small ? m_pContext->MakeCurrent() : m_pContext->SetRenderTarget(side, side)))
        return false;
    glViewport(0, 0, side, side);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    firstdrawings::Draw(*this, kind);
    glPopMatrix();
    // The driver compiles as it draws, which it may leave to its own threads.
    glFinish();
    m_pContext->DoneCurrent();
    return true;
}
