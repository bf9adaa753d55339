#include "Object.h"

#include "Archive.h"

#include <map>
#include <mutex>

namespace {

// Function-local so that registrations from static initialisers of any
// translation unit find it constructed.
std::map<std::string, const CRuntimeClass*>& Registry()
{
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* runtimeClass)
{
    std::lock_guard lock(RegistryMutex());
    Registry()[runtimeClass->m_lpszClassName] = runtimeClass;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* rc = this; rc; rc = rc->m_pBaseClass)
        if (rc == base)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const std::string& name)
{
    std::lock_guard lock(RegistryMutex());
    auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

CObject* CRuntimeClass::CreateObject(const std::string& name)
{
    const CRuntimeClass* rc = FromName(name);
    return rc ? rc->CreateObject() : nullptr;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

bool CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
