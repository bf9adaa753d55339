/*
 * Releases a payload by its type, which must match the object held.
 */
#include "RootInfoListBlock.h"

#include "CoreList.h"

void CRootInfoListBlock::FreePayload()
{
    if (m_type == kBlockList)
        SafeDeleteList(static_cast<CCoreList*>(m_pPayload));
    m_pPayload = nullptr;
}
