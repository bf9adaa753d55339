#pragma once
// One fuel price report, with the names of its codes.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "FGStringManager.h"
#include "OwningList.h"

#include <string>

class CZuriraZaruvFuel : public CCoreObject {
public:
    CZuriraZaruvFuel(const SFGFuelRecord& record, std::string business, std::string date)
        : m_record(record), m_strBusiness(std::move(business)), m_strDate(std::move(date))
    {
    }
    static CZuriraZaruvFuel* FromRow(const SFGFuelRecord& row, const CFGStringManager& pool)
    {
        return new CZuriraZaruvFuel(row, pool.GetString(row.business), pool.GetString(row.date));
    }
    const std::string& GetBusiness() const { return m_strBusiness; }
    // Year-month-day with hyphens, as reported.
    const std::string& GetDate() const { return m_strDate; }
    double GetPrice() const { return m_record.price; }
    // Codes without a name give an empty text.
    std::string GetBrandName() const;
    std::string GetFuelTypeName() const;
    std::string GetServiceName() const;
    std::string GetPaymentName() const;

private:
    SFGFuelRecord m_record;
    std::string m_strBusiness;
    std::string m_strDate;
};

// Newest report first: the dates compare by their bytes.
struct SDateDescending {
    bool operator()(const CZuriraZaruvFuel& a, const CZuriraZaruvFuel& b) const { return a.GetDate() > b.GetDate(); }
};

using CZuriraZaruvFuelList = COwningSortedList<CZuriraZaruvFuel, SDateDescending>;
