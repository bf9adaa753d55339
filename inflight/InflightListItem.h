#pragma once
// One row of the cockpit's touch list: a text per column, its place in the
// tree, the caller's data and value, and how it shows (branch, check mark,
// greyed out).

#include "CoreObject.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CGDImage;

class CInflightListItem : public CCoreObject {
public:
    CInflightListItem(const std::string& text, CInflightListItem* parent, std::intptr_t data);

    void SetText(int column, const std::string& text);
    // "" outside the columns set so far.
    std::string GetText(int column) const;
    // A column's picture replaces its text. The row never owns the picture:
    // its owner keeps it alive while the row shows it.
    void SetImage(int column, const CGDImage* image);
    // Null when the column has none.
    const CGDImage* GetImage(int column) const;
    void RemoveImage(int column);

    CInflightListItem* GetParent() const { return m_pParent; }
    int GetLevel() const { return m_level; }

    std::intptr_t m_data;
    int m_expanded = 0;
    int m_top = -1;
    int m_height = 0;
    int m_value = 0;
    int m_checkMark = 0;
    int m_hasChildren = 0;
    int m_enabled = 1;

private:
    std::vector<std::string> m_texts;
    std::vector<std::pair<int, const CGDImage*>> m_images;   // column, picture
    CInflightListItem* m_pParent;
    int m_level;
};
