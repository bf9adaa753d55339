#pragma once
// One large touch button of the cockpit: its command id, where it sits in its
// host window, its caption and its pressed, enabled and highlighted states.
// The host draws it; this record holds no picture.

#include "CockpitRect.h"
#include "CoreObject.h"

#include <string>

class CInflightButton : public CCoreObject {
public:
    explicit CInflightButton(int id) : m_id(id) {}

    int m_id;
    SCockpitRect m_rect;
    std::string m_strImage = "ifbutton3.png";
    int m_pressed = 0;
    int m_enabled = 1;
    int m_highlighted = 0;
    int m_highlightable = 0;
    std::string m_strLine1;
    std::string m_strLine2;
    unsigned m_colour = 0xFFFFFF;
    int m_size1 = 0;
    int m_size2 = -1;
};
