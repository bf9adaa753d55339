#pragma once
// The traffic receiver's targets over the moving map: each target's own
// picture, with its labels, drawn at its place in the frame, turned with the
// map, at the instruments' opacity.

#include "CoreObject.h"
#include "PixelTypes.h"

class CBuildImageBase;
class COpenGLOb;

class CTrafficOpenGLLayer : public CCoreObject {
public:
    // Nothing unless a traffic receiver runs; origin is the frame's view
    // offset, angleDeg the map's rotation.
    void Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, double angleDeg);
};
