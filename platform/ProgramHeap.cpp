#include "ProgramHeap.h"

#include <malloc.h>

void SetProgramHeapRules()
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
}
