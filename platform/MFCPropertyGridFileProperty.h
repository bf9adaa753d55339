#pragma once
// The framework's file-picker row; in folder mode its button picks a folder.

#include "MFCPropertyGridProperty.h"

class CMFCPropertyGridFileProperty : public CMFCPropertyGridProperty {
public:
    CMFCPropertyGridFileProperty(const std::string& name, const std::string& folder, unsigned id,
                                 const std::string& description)
        : CMFCPropertyGridProperty(name, folder, description, id)
    {
    }

    bool IsFolderPicker() const { return true; }
};
