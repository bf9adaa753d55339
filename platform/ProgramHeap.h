#pragma once
// The C library's heap rules for the whole program, set once at its start
// before any thread but the main one runs.

// Blocks of 128 KB and more are mapped for themselves and given back when
// freed. Left alone, the C library raises that bound to the largest block
// freed so far (a window-sized picture), after which such blocks come from
// the heap and stay there as holes between the blocks still in use: 10 to
// 20 MB more held through a session with the cockpit and every tab. (A map
// build raises it for its own blocks: see BuildHeap.h.)
//
// Every thread allocates from one heap. With a heap of its own, a thread
// (a map build's, the GL driver's, the web engine's) makes its blocks anew
// beside those another thread has just freed: an in-flight page's tile
// textures, freed by the window as it goes, stayed in one heap while the
// next page's build made its own in another, until the next trim.
void SetProgramHeapRules();
