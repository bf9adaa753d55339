#pragma once
// The compositor's lock for one drawing pass; nothing without a compositor.

class CFinalDraw;
class CSingleLock;

class CRendererLock {
public:
    explicit CRendererLock(CFinalDraw* renderer);
    ~CRendererLock();
    CRendererLock(const CRendererLock&) = delete;
    CRendererLock& operator=(const CRendererLock&) = delete;

private:
    CFinalDraw* m_pRenderer;
    CSingleLock* m_pLock;
};
