// The absolute folders a test, benchmark, fuzz or tool program reads its
// sample files from. Each is defined in a small source that the build
// generates for the program (see qz_paths in QzTargets.cmake), so that every
// other source compiles to the same bytes in any checkout folder and a fresh
// clone reuses the compiler cache. Each returns a string literal: safe to
// read while statics are being set up.
#pragma once

namespace qz {

// The checkout the program was built from.
const char* SourceDir();
// The tests/data folder beside the program's own tests (or benchmarks).
const char* TestDataDir();
// The terrain tiles the build writes for the sample region.
const char* TerrainDataDir();
// The real nation-sized navigation set the build imports.
const char* NationDataDir();
// The Shunter program the build makes.
const char* ShunterProgram();
// The QzEngine program the build makes.
const char* QzEngineProgram();

}  // namespace qz
