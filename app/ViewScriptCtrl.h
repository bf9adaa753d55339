#pragma once
// The playback position in a view script: the seconds played so far, and
// from them the item now current. After the last item the script starts
// again from the first.

#include "CoreObject.h"

class CViewScriptItem;
class CViewScriptList;

class CViewScriptCtrl : public CCoreObject {
public:
    CViewScriptCtrl() = default;
    ~CViewScriptCtrl() override;
    CViewScriptCtrl(const CViewScriptCtrl&) = delete;
    CViewScriptCtrl& operator=(const CViewScriptCtrl&) = delete;

    CViewScriptList* GetScript() const { return m_pScript; }
    // Takes the script over (null for none); the caller deletes the one it
    // replaces, which the script dialog may still hold.
    void SetScript(CViewScriptList* script) { m_pScript = script; }

    void Reset() { m_nElapsedSec = 0; }
    void Tick() { ++m_nElapsedSec; }
    int GetElapsed() const { return m_nElapsedSec; }

    // The item whose time span holds the elapsed seconds. Past the end none
    // is current and the count starts again at 0.
    CViewScriptItem* CurrentItem();

private:
    CViewScriptList* m_pScript = nullptr;
    int m_nElapsedSec = 0;
};
