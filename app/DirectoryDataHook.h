#pragma once
// The airport directory's data set, which the application loads and keeps
// without depending on the directory library: the program hands it these
// functions, made where both are linked (as it hands it the main frame).

#include <functional>
#include <string>

class CObject;

struct SDirectoryDataHook {
    // Reads every region of the folder (on the loader thread); never null.
    std::function<CObject*(const std::string& folder)> build;
    // Makes the set the program's one data set (main thread).
    std::function<void(CObject* set)> publish;
    // The published set; null until then.
    std::function<CObject*()> published;
    // Deletes the published set at shut-down.
    std::function<void()> release;

    bool IsSet() const { return build && publish && published && release; }
};
