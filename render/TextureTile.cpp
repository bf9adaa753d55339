#include "TextureTile.h"

void CTextureTile::SetKeys(int level, const void* source, int kind, int column, int row, double sortValue)
{
    m_level = level;
    m_pSource = source;
    m_kind = kind;
    m_column = column;
    m_row = row;
    m_sortValue = sortValue;
}
