#pragma once
// Holds the program's instance lock for the whole run, so that a second start
// learns that the program is running already.

#include "CoreObject.h"

#include <memory>
#include <string>

class CInstanceLock;

class CLimitSingleInstance : public CCoreObject {
public:
    // Takes (or fails to take) the lock of that name; folder as CInstanceLock's.
    explicit CLimitSingleInstance(const std::string& name, const std::string& folder = {});
    ~CLimitSingleInstance() override;

    bool IsAnotherInstanceRunning() const;

private:
    std::unique_ptr<CInstanceLock> m_pLock;
};
