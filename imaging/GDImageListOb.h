#pragma once
// One image of an image list read from a file: only where its blob lies, so
// that the image is decoded when it is wanted.

#include "CoreObject.h"

#include <cstdint>

class CFile;
class CGDImage;

class CGDImageListOb : public CCoreObject {
public:
    // Records the file's position, reads the blob's length and steps over
    // the blob; false (the file's position then undefined) when the length
    // is negative or runs past the end of the file.
    bool ReadEntry(CFile& file);
    // A new image, owned by the caller, decoded from the blob; it is empty
    // when the entry was never read or the blob is missing, cut short or
    // not a compact block. File errors are thrown.
    CGDImage* LoadImage(CFile& file) const;

    std::int64_t GetPosition() const { return m_nPosition; }

private:
    std::int64_t m_nPosition = -1;
};
