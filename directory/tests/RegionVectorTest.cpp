#include "RegionVector.h"
#include "SanitizerBuild.h"

#include <gtest/gtest.h>

#include <cstddef>

#ifdef QZ_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

// The directory's fuzz program and the sanitizer runs find a reader that
// strays past a region's rows or texts only where the address sanitizer
// watches the bytes after each block.
TEST(RegionVector, TheBytePastARegionBlockIsWatchedByTheAddressSanitizer)
{
#ifdef QZ_ADDRESS_SANITIZER
    for (const std::size_t bytes : {std::size_t(1), std::size_t(100), std::size_t(4096), std::size_t(300000)}) {
        RegionVector<unsigned char> block(bytes);
        EXPECT_TRUE(__asan_address_is_poisoned(block.data() + bytes)) << bytes << " bytes";
    }
#else
    GTEST_SKIP() << "only the address sanitizer watches the bytes past a block";
#endif
}
