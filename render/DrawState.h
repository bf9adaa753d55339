#pragma once
// The drawing state the map's passes set and leave behind (blending, line
// and texture settings, the current colour), read from the current context
// and set again in it: without the driver's attribute stack, whose every
// depth, once used, keeps megabytes with the context for its life.

struct SDrawState {
    bool blend = false;
    bool lineSmooth = false;
    bool lineStipple = false;
    bool texture2D = false;
    int blendSource = 0;
    int blendDestination = 0;
    float color[4] = {};
    float texCoord[4] = {};
    float lineWidth = 1;
    int stipplePattern = 0;
    int stippleRepeat = 1;
    int boundTexture = 0;
    int textureEnvMode = 0;

    // Both expect a context of the program current on the calling thread.
    static SDrawState Read();
    void Set() const;
};

// glEnable or glDisable of the capability.
void SetGLEnabled(unsigned capability, bool enabled);
