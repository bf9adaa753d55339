#pragma once
// One layer of a map picture. A builder holds its layers, prepares each once
// when it is added and asks each to draw into a picture during the build.

#include "CoreObject.h"

class CBuildImageBase;
class CGDImage;

class CBaseLayer : public CCoreObject {
public:
    // The builder that holds the layer; not the layer's.
    void SetOwner(CBuildImageBase* owner) { m_pOwner = owner; }
    CBuildImageBase* GetOwner() const { return m_pOwner; }

    // Once, when the builder takes the layer (overlay layers: at the end of
    // the build). Nothing by default.
    virtual void Prepare() {}
    // The builder passes flag 0; layers give other values their own meaning.
    virtual void Draw(CGDImage* image, int flag) = 0;

private:
    CBuildImageBase* m_pOwner = nullptr;
};
