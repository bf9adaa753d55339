#include "NibbleWriter.h"

#include "GDImage.h"

void CNibbleWriter::Put(unsigned nibble)
{
    m_position = CGDImage::PutNibble(m_bytes, int(nibble), m_position, m_highNext);
}
