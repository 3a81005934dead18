/*
 * Counts the heap bytes held, and the most held so far, through the address sanitizer's allocation
 * hooks. Both counters belong to the whole process: a new HeapPeak resets the peak to what is held
 * at that moment, which is why two measurements must not overlap.
 */
#include "fuzz/heap_peak.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HAKOBE_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAKOBE_HEAP_HOOKS 1
#endif
#endif

#ifdef HAKOBE_HEAP_HOOKS
// The sanitizer's own interface; GCC does not install its header.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace {

std::atomic<qint64> held{0};
std::atomic<qint64> peak{0};

#ifdef HAKOBE_HEAP_HOOKS
void onMalloc(const volatile void*, size_t size) {
    const qint64 now = held += qint64(size);
    qint64 highest = peak.load();
    // A failed exchange reloads highest, so the loop ends once this value is stored or another
    // thread has recorded one at least as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

void onFree(const volatile void* block) {
    if (block != nullptr) held -= qint64(__sanitizer_get_allocated_size(block));
}

// The sanitizer takes hooks only before other threads start: at start-up, then.
const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
#else
const bool installed = false;
#endif

}  // namespace

HeapPeak::HeapPeak() : base_(held.load()) { peak.store(base_); }

std::optional<qint64> HeapPeak::bytes() const {
    if (!installed) return std::nullopt;
    return peak.load() - base_;
}
