#pragma once
// The restrictions' pictures over an OpenGL map frame: each restriction that
// has a raster gets it stretched over its lat/lon box. Restrictions in a row
// that share a raster share one texture.

#include "PixelTypes.h"

class CBuildImageBase;
class COpenGLOb;
class CTFRList;

// Boxes are projected through the builder, less the frame origin; with a
// cull rectangle, boxes wholly outside it are passed over.
void DrawTfrRasters(COpenGLOb& gl, const CTFRList& list, const CBuildImageBase& builder, POINT origin,
                    const RECT* cull);
