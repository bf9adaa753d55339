/*
 * Passes the question on to a CInstanceLock that is made with this object and destroyed with it.
 */
#include "LimitSingleInstance.h"

#include "InstanceLock.h"

CLimitSingleInstance::CLimitSingleInstance(const std::string& name, const std::string& folder)
    : m_pLock(std::make_unique<CInstanceLock>(name, folder))
{
}

// Defined here because unique_ptr needs the complete CInstanceLock to delete it.
CLimitSingleInstance::~CLimitSingleInstance() = default;

bool CLimitSingleInstance::IsAnotherInstanceRunning() const
{
    return m_pLock->IsAnotherInstanceRunning();
}
