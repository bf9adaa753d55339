#pragma once
// A view script: its items in play order (owned) and the file it was read
// from or written to. The file is XML: "ViewScript" holding "ScriptSize" and
// one "Item<i>" per item with "Duration", "TabID", "Zoom" and "Focus".

#include "CoreList.h"

#include <string>

class CViewScriptItem;

class CViewScriptList : public CCoreList {
public:
    // The path starts as documentsFolder + "ViewScript\ViewScript.xml".
    explicit CViewScriptList(const std::string& documentsFolder);
    ~CViewScriptList() override;
    CViewScriptList(const CViewScriptList&) = delete;
    CViewScriptList& operator=(const CViewScriptList&) = delete;

    // Keeps the path and appends the file's items. A missing or malformed
    // file adds none; a missing value reads as 0, a missing item as all 0.
    void Load(const std::string& path);
    // Keeps the path and writes every item; false when the file could not
    // be written.
    bool Save(const std::string& path);
    const std::string& GetPath() const { return m_strPath; }

    CViewScriptItem* GetItem(int index) const;

private:
    std::string m_strPath;
};
