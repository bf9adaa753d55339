#pragma once
// One runway of an airport, as the runway list hands it out.

#include "CoreObject.h"
#include "RunwayRecord.h"

class CRunwayItem : public CCoreObject {
public:
    explicit CRunwayItem(const SRunwayRecord& record) : m_record(record) {}

    const SRunwayRecord& GetRecord() const { return m_record; }

private:
    SRunwayRecord m_record;
};
