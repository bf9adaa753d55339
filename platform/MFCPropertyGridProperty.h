#pragma once
// The framework's property-grid row, as far as the program's settings groups
// use it: a named value with a description, a fixed id for dispatch, the
// drop-down options and flags the grid shows, and child rows under a group.
// The grid window that draws and edits the rows is the UI library's.

#include <memory>
#include <string>
#include <variant>
#include <vector>

using PropertyValue = std::variant<std::string, int>;

// The leading signed number of a typed value, 0 when it starts with none. A
// number too long for an int reads as the nearest one it holds, never wrapped
// round into another.
int PropertyIntFromText(const std::string& text);

class CMFCPropertyGridProperty {
public:
    // A value row.
    CMFCPropertyGridProperty(const std::string& name, const PropertyValue& value, const std::string& description,
                             unsigned id);
    // A group row (no value of its own).
    CMFCPropertyGridProperty(const std::string& groupName, unsigned id);
    virtual ~CMFCPropertyGridProperty();
    CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
    CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

    const std::string& GetName() const { return m_name; }
    const PropertyValue& GetValue() const { return m_value; }
    void SetValue(const PropertyValue& value) { m_value = value; }
    const std::string& GetDescription() const { return m_description; }
    unsigned GetData() const { return m_id; }
    bool IsGroup() const { return m_group; }

    const std::string& GetValidChars() const { return m_validChars; }
    void SetValidChars(const std::string& chars) { m_validChars = chars; }
    void AddOption(const std::string& option) { m_options.push_back(option); }
    const std::vector<std::string>& GetOptions() const { return m_options; }
    bool IsAllowEdit() const { return m_allowEdit; }
    void AllowEdit(bool allow) { m_allowEdit = allow; }
    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable) { m_enabled = enable; }
    bool IsExpanded() const { return m_expanded; }
    void Expand(bool expand) { m_expanded = expand; }
    // A spin control from minimum to maximum; none when both are 0.
    void EnableSpinControl(bool enable, int minimum, int maximum);
    int GetSpinMinimum() const { return m_spinMinimum; }
    int GetSpinMaximum() const { return m_spinMaximum; }

    // Takes the row as the last child.
    CMFCPropertyGridProperty* AddSubItem(std::unique_ptr<CMFCPropertyGridProperty> row);
    int GetSubItemsCount() const { return static_cast<int>(m_children.size()); }
    CMFCPropertyGridProperty* GetSubItem(int index) const { return m_children[index].get(); }
    CMFCPropertyGridProperty* GetParent() const { return m_pParent; }

private:
    std::string m_name;
    PropertyValue m_value;
    std::string m_description;
    unsigned m_id;
    bool m_group = false;
    std::string m_validChars;
    std::vector<std::string> m_options;
    bool m_allowEdit = true;
    bool m_enabled = true;
    bool m_expanded = true;
    int m_spinMinimum = 0;
    int m_spinMaximum = 0;
    CMFCPropertyGridProperty* m_pParent = nullptr;
    std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_children;
};
