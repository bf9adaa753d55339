#pragma once
// One tile choice of the page configuration: its name, the tile type it
// stands for, and whether it is chosen for the top and for the bottom panel.

#include "CoreObject.h"

#include <string>
#include <utility>

class CInFlightMenuOb : public CCoreObject {
public:
    CInFlightMenuOb(std::string name, int tileType, int top, int bottom)
        : m_strName(std::move(name)), m_tileType(tileType), m_top(top), m_bottom(bottom)
    {
    }

    const std::string& GetName() const { return m_strName; }
    int GetTileType() const { return m_tileType; }
    int IsTop() const { return m_top; }
    int IsBottom() const { return m_bottom; }
    void SetTop(int flag) { m_top = flag; }
    void SetBottom(int flag) { m_bottom = flag; }

private:
    std::string m_strName;
    int m_tileType;
    int m_top;
    int m_bottom;
};
