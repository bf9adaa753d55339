#pragma once
// One named picture of the icon package. A record of the package is
//   name length n (int32), the name and a zero byte (n + 1 bytes),
//   kind (int32), data length m (int32), m bytes of picture data
// where the kind says which compact encoding the picture uses.

#include "CoreObject.h"

#include <memory>
#include <string>

class CFile;
class CGDImage;

class CIcon : public CCoreObject {
public:
    CIcon();
    ~CIcon() override;
    CIcon(const CIcon&) = delete;
    CIcon& operator=(const CIcon&) = delete;

    // Reads one record at the file's position. False when the file ends
    // before the record does (a length larger than what is left counts as
    // that). A record read whole whose picture cannot be decoded leaves the
    // icon without a picture.
    bool ReadFromFile(CFile& file);

    const std::string& GetName() const { return m_strName; }
    // The icon keeps the picture; null when it has none.
    CGDImage* GetImage() const { return m_pImage.get(); }

private:
    std::unique_ptr<CGDImage> m_pImage;
    std::string m_strName;
};
