/*
 * Maps type ids to makers in one table shared by the whole program; registering an id again
 * replaces its maker.
 */
#include "DuatsRequestKinds.h"

#include <map>

namespace {

// Built on first use, so a maker may register during static initialisation.
std::map<int, CDuatsRequestKinds::Maker>& Makers()
{
    static std::map<int, CDuatsRequestKinds::Maker> makers;
    return makers;
}

} // namespace

void CDuatsRequestKinds::Register(int typeId, Maker maker)
{
    Makers()[typeId] = std::move(maker);
}

void CDuatsRequestKinds::Unregister(int typeId)
{
    Makers().erase(typeId);
}

CDUATSBase* CDuatsRequestKinds::Create(int typeId, const SDuatsRequestFolders& folders)
{
    auto maker = Makers().find(typeId);
    // The fallback maker still receives the original id.
    if (maker == Makers().end())
        maker = Makers().find(kAnyOtherKind);
    return maker == Makers().end() ? nullptr : maker->second(typeId, folders);
}
