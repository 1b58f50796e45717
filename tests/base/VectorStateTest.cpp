#include "base/VectorState.h"

#include <gtest/gtest.h>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace undercut {
namespace {

#if defined(__x86_64__)
constexpr unsigned kWideUpperHalvesInUse = 1u << 2;  // The processor's own flag for the upper halves.

/// Whether the processor reports which register states are in use (the second word of its extended state).
bool CanReadStatesInUse() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xd, 1, &eax, &ebx, &ecx, &edx) && (eax & (1u << 2));
}

unsigned ReadStatesInUse() {
    unsigned low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return low;
}

TEST(VectorState, ReleasesTheUpperHalvesThatWideCodeLeftInUse) {
    if (!CanReadStatesInUse()) GTEST_SKIP() << "The processor does not say which of its register states are in use";
    // What a shader compiled for wide registers leaves behind when it returns without clearing them.
    asm volatile("vinsertf128 $1, %%xmm0, %%ymm0, %%ymm0" ::: "xmm0");
    ASSERT_NE(ReadStatesInUse() & kWideUpperHalvesInUse, 0u);
    VectorState::ReleaseWideRegisters();
    EXPECT_EQ(ReadStatesInUse() & kWideUpperHalvesInUse, 0u);
}
#endif

}  // namespace
}  // namespace undercut
