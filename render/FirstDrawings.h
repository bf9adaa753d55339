#pragma once
// Each kind of drawing a window's first map frames make, drawn once and
// small, with the states the frames draw it with. The software driver compiles the code of
// each kind of drawing in each context at its first use, so a window's first
// frame in a new context would pay for all of them at once: a tenth of a
// second and more. Drawn beforehand, in the window's context on another
// thread, they leave the frames nothing to compile.
//
// Each call expects the context current on the calling thread with a target
// of at least kTargetSide pixels a side, draws into its lower-left corner of
// that side, and leaves the drawing state as it found it.

class COpenGLOb;

namespace firstdrawings {

constexpr int kTargetSide = 4;

// The kinds, each about as costly to compile, in the order a first frame
// needs them: a build's first frame draws textures (the background tiles)
// and segments (grid, airways), the airspace display list, the stacked
// icons, the runways, then the labels. A short build's first frame comes
// before the warm-up is done, and then finds ready what it draws first. The
// copy of its map layers that it takes, and the next frames copy back, is
// copied as its bytes lie, with nothing to compile.
constexpr int kKindCount = 11;

// Kind number kind (0 to kKindCount - 1) drawn through gl's primitives,
// over the whole of the window of gl's drawing size, squeezed into the
// corner.
void Draw(COpenGLOb& gl, int kind);

} // namespace firstdrawings
