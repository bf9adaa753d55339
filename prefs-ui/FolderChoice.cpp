#include "FolderChoice.h"

std::string CFolderChoice::Choose(const std::string& title, const std::string& start, std::uint64_t neededBytes) const
{
    for (;;) {
        std::string picked;
        if (!m_services.pick(title, start, picked))
            return {};
        const std::string candidate = picked.ends_with('/') ? picked : picked + '/';
        // Moving fills the volume to the last byte otherwise: equal is not enough.
        if (m_services.freeBytes(candidate) <= neededBytes) {
            m_services.warn(kNoRoom);
            continue;
        }
        if (m_services.itemCount(candidate) == 0 || m_services.ask(kNotEmpty))
            return candidate;
    }
}
