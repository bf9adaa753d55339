/*
 * Pairs one business record with the list of its details, and gives the order for a sorted list of
 * businesses. The record is set at construction and only read afterwards, while the details come
 * in later through the non-const GetDetails.
 */
#pragma once
// One business at or near an airport, with its detail items in file order.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "OwningList.h"
#include "ZuriraZaruvKeyedItem.h"

#include <string>

class CZuriraZaruvFBO : public CCoreObject {
public:
    // GetOnField() of a business on the airport itself.
    static constexpr std::int32_t kOnField = 1;

    explicit CZuriraZaruvFBO(SFGFBORecord record) : m_record(std::move(record)) {}
    std::int32_t GetNumber() const { return m_record.number; }
    std::int32_t GetOnField() const { return m_record.onField; }
    std::int32_t GetPictureNumber() const { return m_record.picture; }
    // The reference points into this object's record, so it must not outlive the business.
    const std::string& GetName() const { return m_record.name; }
    std::int32_t GetCategory() const { return m_record.category; }
    CZuriraZaruvFBODetailList& GetDetails() { return m_details; }
    const CZuriraZaruvFBODetailList& GetDetails() const { return m_details; }

private:
    SFGFBORecord m_record;
    CZuriraZaruvFBODetailList m_details;
};

// The comparison is strict: picture 2 goes before picture 5, and two businesses with the same
// picture number count as equivalent.
struct SPictureAscending {
    bool operator()(const CZuriraZaruvFBO& a, const CZuriraZaruvFBO& b) const
    {
        return a.GetPictureNumber() < b.GetPictureNumber();
    }
};

using CZuriraZaruvFBOList = COwningSortedList<CZuriraZaruvFBO, SPictureAscending>;
