/*
 * Fills a new canvas with one colour and marks that colour transparent.
 */
#include "ArtCanvas.h"

std::unique_ptr<CGDImage> KeyedCanvas(int width, int height, int key)
{
    auto picture = std::make_unique<CGDImage>(width, height);
    picture->FillAll(key);
    picture->SetTransparentColor(key);
    return picture;
}
