/*
 * Frees a block's payload on request and on destruction.
 */
#include "InfoListBlock.h"

#include "CoreList.h"

CInfoListBlock::~CInfoListBlock()
{
    CInfoListBlock::FreePayload();
}

void CInfoListBlock::FreePayload()
{
    // The type picks the cast, so it must still match the payload here.
    if (m_type == kBlockList)
        SafeDeleteList(static_cast<CCoreList*>(m_pPayload));
    else
        SafeDelete(m_pPayload);
    m_pPayload = nullptr;
}
