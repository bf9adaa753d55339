#pragma once
// The in-flight page of the satellite-weather status list.

#include "InflightXMStatus.h"
#include "SingleWindowPage.h"

class CPageXMStatusWnd : public CSingleWindowPage<CInflightXMStatus> {
public:
    explicit CPageXMStatusWnd(QWidget* parent) : CSingleWindowPage(parent) {}

    CInflightXMStatus* GetStatus() const { return Hosted(); }
};
