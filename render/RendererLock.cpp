/*
 * Takes the compositor's lock on construction and hands that same lock back on destruction.
 */
#include "RendererLock.h"

#include "FinalDraw.h"

CRendererLock::CRendererLock(CFinalDraw* renderer)
    : m_pRenderer(renderer), m_pLock(renderer ? renderer->Lock() : nullptr)
{
}

CRendererLock::~CRendererLock()
{
    if (m_pRenderer)
        m_pRenderer->Unlock(m_pLock);
}
