#include "base/VectorState.h"

namespace undercut::VectorState {

void ReleaseWideRegisters() {
#if defined(__x86_64__) || defined(__i386__)
    // The instruction exists only where the processor has the wide registers.
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
#endif
}

}  // namespace undercut::VectorState
