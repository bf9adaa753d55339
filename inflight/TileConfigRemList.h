#pragma once
// The in-flight page to open on the next start of in-flight mode: the main
// view keeps one for the whole run and the page list stores every page it
// switches to into it.

#include "CoreObject.h"

class CTileConfigRemList : public CCoreObject {
public:
    int GetPage() const { return m_page; }
    void SetPage(int page) { m_page = page; }

private:
    int m_page = -1;
};
