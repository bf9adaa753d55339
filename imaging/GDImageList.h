#pragma once
// A list of distinct images, stored as a section inside another file (the
// plate-book index files hold one):
//   int32 count, then per image int32 length L and L bytes of its compact
//   block (CGDImage::EncodeCompact).
// Built in memory its items are images (CGDImage); read from a file they are
// entries (CGDImageListOb) that decode their image on request. Like every
// list, it leaves its items to the owner.

#include "CoreList.h"

class CFile;
class CGDImage;

class CGDImageList : public CCoreList {
public:
    // Reads the section at the file's position into entries, after emptying
    // the list without deleting what it held. False, and an empty list, when
    // the count or a length does not fit the file; the file's position is
    // then undefined. File errors are thrown.
    bool ReadIndex(CFile& file);
    // Takes over the image: when an equal one (same size and pixels) is
    // listed, the image is deleted and that item's index returned; otherwise
    // it is appended and its new index returned.
    int AddIfAbsent(CGDImage* image);
    // Writes the section at the file's position. An item that is not an
    // image in memory is written as an empty blob. File errors are thrown.
    void WriteList(CFile& file) const;
};
