/*
 * Turns character grids into cursor files and writes them to a folder. WriteCursorFiles walks the
 * table kCursors; for each entry CursorFile enlarges the grid into 32-bit pixels and passes them
 * with the hot spot to CursorFileBytes, and the returned bytes go straight to disk. The work stops
 * at the first file that fails.
 */
#include "CursorArt.h"

#include "CursorFileWriter.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Each cursor is drawn on a 16 x 16 grid ('#' black, '.' white, ' ' clear)
// and written at twice that size, the size of the usual cursor.
constexpr int kGrid = 16;
constexpr int kScale = 2;
constexpr int kCursorSize = kGrid * kScale;

struct SCursorArt {
    const char* file;
    int hotX;   // on the grid
    int hotY;
    // Each row must be a full 16 characters and all 16 rows must be given, because CursorFile
    // indexes them without checking lengths.
    const char* rows[kGrid];
};

constexpr SCursorArt kCursors[] = {
    {"openhand.cur", 8, 8,
     {"       ##       ",
      "   ## #..###    ",
      "  #..##..#..#   ",
      "  #..##..#..# # ",
      "   #..#..#..##.#",
      "   #..#..#..#..#",
      " ## #.......#..#",
      "#..##..........#",
      "#...#.........# ",
      " #............# ",
      "  #...........# ",
      "  #..........#  ",
      "   #.........#  ",
      "    #.......#   ",
      "     #......#   ",
      "     ########   "}},
    {"closedhand.cur", 8, 8,
     {"                ",
      "                ",
      "                ",
      "    ## ## ##    ",
      "   #..#..#..##  ",
      "   #........#.# ",
      "    #.........# ",
      "   ##.........# ",
      "  #...........# ",
      "  #...........# ",
      "  #..........#  ",
      "   #.........#  ",
      "    #.......#   ",
      "     #......#   ",
      "     ########   ",
      "                "}},
    {"route.cur", 7, 7,
     {"      ###       ",
      "      #.#       ",
      "      #.#       ",
      "      #.#       ",
      "      #.#       ",
      "      #.#       ",
      "#######.####### ",
      "#..... # .....# ",
      "#######.####### ",
      "      #.#       ",
      "      #.#  ###  ",
      "      #.#  #.#  ",
      "      #.# ##.## ",
      "      ### #...# ",
      "          ##.## ",
      "           ###  "}},
    {"ruler.cur", 7, 7,
     {"      ###       ",
      "      #.#       ",
      "      #.#       ",
      "      #.#       ",
      "      #.#       ",
      "      #.#       ",
      "#######.####### ",
      "#..... # .....# ",
      "#######.####### ",
      "      #.#       ",
      "      #.#       ",
      "      #.########",
      "      #.#.#.#.#.",
      "      ###.......",
      "        ########",
      "                "}},
    {"zoomin.cur", 6, 6,
     {"    #####       ",
      "  ##.....##     ",
      " #.........#    ",
      " #....#....#    ",
      "#.....#.....#   ",
      "#.....#.....#   ",
      "#..#######..#   ",
      "#.....#.....#   ",
      "#.....#.....#   ",
      " #....#....#    ",
      " #.........#    ",
      "  ##.....####   ",
      "    #####.###   ",
      "          .###  ",
      "           .### ",
      "            .## "}},
    {"zoomout.cur", 6, 6,
     {"    #####       ",
      "  ##.....##     ",
      " #.........#    ",
      " #.........#    ",
      "#...........#   ",
      "#...........#   ",
      "#..#######..#   ",
      "#...........#   ",
      "#...........#   ",
      " #.........#    ",
      " #.........#    ",
      "  ##.....####   ",
      "    #####.###   ",
      "          .###  ",
      "           .### ",
      "            .## "}},
};

std::vector<std::uint8_t> CursorFile(const SCursorArt& art)
{
    std::vector<std::uint32_t> argb;
    argb.reserve(kCursorSize * kCursorSize);
    for (int y = 0; y < kCursorSize; ++y) {
        for (int x = 0; x < kCursorSize; ++x) {
            // Integer division turns each grid cell into a block of 2 x 2 pixels: pixels 0 and 1
            // read cell 0, pixels 30 and 31 read cell 15. The top byte is opacity, so '#' and '.'
            // come out opaque and any other character comes out clear.
            const char cell = art.rows[y / kScale][x / kScale];
            argb.push_back(cell == '#' ? 0xFF000000u : cell == '.' ? 0xFFFFFFFFu : 0u);
        }
    }
    // Half a block is added so that the hot spot falls inside the enlarged cell and not on its
    // first pixel: grid 8 becomes 17, 7 becomes 15 and 6 becomes 13.
    return CursorFileBytes(kCursorSize, art.hotX * kScale + kScale / 2, art.hotY * kScale + kScale / 2, argb);
}

} // namespace

bool WriteCursorFiles(const std::string& folder)
{
    for (const SCursorArt& art : kCursors) {
        const std::vector<std::uint8_t> bytes = CursorFile(art);
        std::ofstream file(folder + "/" + art.file, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // too, and the flush brings out errors still held back by the buffer. Files written before
        // the failure stay.
        if (!file.flush())
            return false;
    }
    return true;
}
