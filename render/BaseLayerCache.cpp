/*
 * Keeps one layer copy and serves it while key and size match; a copy is taken once a key comes
 * twice running or is announced as shown again.
 */
#include "BaseLayerCache.h"

bool CBaseLayerCache::Restore(const Key& key, int width, int height)
{
    if (!Keeps(key, width, height))
        return false;
    m_copy.DrawBack(width, height);
    return true;
}

void CBaseLayerCache::Offer(const Key& key, int width, int height, bool shownAgain)
{
    const bool again = shownAgain || key == m_lastDrawn;
    m_lastDrawn = key;
    if (!again)
        return;
    m_kept = m_copy.Take(width, height);
    if (!m_kept)
        return;
    // Reached only with a copy taken.
    m_keptKey = key;
    m_keptWidth = width;
    m_keptHeight = height;
}

void CBaseLayerCache::Release()
{
    m_copy.Release();
    m_kept = false;
    m_keptKey.clear();
    m_lastDrawn.clear();
}
