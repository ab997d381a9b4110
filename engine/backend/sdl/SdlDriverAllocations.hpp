#pragma once
// While one of these lives, the leak checker of sanitizer builds ignores what this thread
// allocates. The system's graphics drivers that SDL loads keep allocations they never free;
// wrapping the SDL calls that load and start them keeps those out of our leak reports.
// GCC says __SANITIZE_ADDRESS__; clang answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKER 1
#endif
#endif
#if defined(ENGINE_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class SdlDriverAllocations {
public:
#if defined(ENGINE_LEAK_CHECKER)
    SdlDriverAllocations() {
        __lsan_disable();
    }
    ~SdlDriverAllocations() {
        __lsan_enable();
    }
#else
    // User-provided, so that a guard nobody names is not an unused variable.
    SdlDriverAllocations() {}
    ~SdlDriverAllocations() {}
#endif
    SdlDriverAllocations(const SdlDriverAllocations&) = delete;
    SdlDriverAllocations& operator=(const SdlDriverAllocations&) = delete;
};

}  // namespace engine
