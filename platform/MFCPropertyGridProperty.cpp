#include "MFCPropertyGridProperty.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

int PropertyIntFromText(const std::string& text)
{
    const long long typed = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(typed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const std::string& name, const PropertyValue& value,
                                                   const std::string& description, unsigned id)
    : m_name(name), m_value(value), m_description(description), m_id(id)
{
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const std::string& groupName, unsigned id)
    : m_name(groupName), m_id(id), m_group(true)
{
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() = default;

void CMFCPropertyGridProperty::EnableSpinControl(bool enable, int minimum, int maximum)
{
    m_spinMinimum = enable ? minimum : 0;
    m_spinMaximum = enable ? maximum : 0;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::AddSubItem(std::unique_ptr<CMFCPropertyGridProperty> row)
{
    row->m_pParent = this;
    m_children.push_back(std::move(row));
    return m_children.back().get();
}
