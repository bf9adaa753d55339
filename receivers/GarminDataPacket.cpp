#include "GarminDataPacket.h"

CGarminDataPacket::CGarminDataPacket(int id, const std::uint8_t* bytes, int size) : m_id(id)
{
    if (bytes && size > 0)
        m_data.assign(bytes, bytes + size);
}
