#pragma once
// A window that takes the window messages a map window sends or posts to its
// parent (zoom level steps, weather symbol taps). A parent that is not one
// of these does not hear them.

#include "Types.h"

class QWidget;

class CMapMessageTarget {
public:
    virtual ~CMapMessageTarget() = default;
    virtual void OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // Handled at once.
    static void Send(QWidget* parent, UINT message, WPARAM wParam, LPARAM lParam);
    // Handled by the parent's event loop turn after this one; dropped when
    // the parent has gone by then.
    static void Post(QWidget* parent, UINT message, WPARAM wParam, LPARAM lParam);
};
