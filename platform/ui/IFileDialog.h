#pragma once
// File open and save dialogs behind one small interface, so that every
// command asks for files the same way and tests can choose in the user's place.

#include <string>

struct SFileDialogRequest {
    std::string title;        // the caption; empty gives "Open" or "Save As"
    // Pairs of description and patterns, each part ended by '|', the list by
    // "||": "Route Files (*.dts)|*.dts|All Files (*.*)|*.*||". Patterns of
    // one pair are separated by ';'.
    std::string filter;
    std::string defaultExt;   // "dts": added to a saved name typed without an extension
    std::string folder;       // where the dialog starts; empty: where it was last
    std::string fileName;     // the name proposed
};

class IFileDialog {
public:
    virtual ~IFileDialog() = default;

    // Asks for an existing file; false when the user cancels.
    virtual bool GetOpenFileName(const SFileDialogRequest& request, std::string& path) = 0;
    // Asks for a file to write, with the default extension added where the
    // name has none; false when the user cancels.
    virtual bool GetSaveFileName(const SFileDialogRequest& request, std::string& path) = 0;
};

// path with ".ext" added when its file name has no extension (and ext is not empty).
std::string WithDefaultExtension(const std::string& path, const std::string& ext);
