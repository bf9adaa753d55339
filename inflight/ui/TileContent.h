#pragma once
// A window that fills one block of an in-flight tile and hears the
// application notifications the tile hears.

class CTileContent {
public:
    virtual ~CTileContent() = default;
    virtual void OnAppNotify(int code, void* data) = 0;
};
