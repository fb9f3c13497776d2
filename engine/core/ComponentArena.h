#pragma once
// Memory for components, scene objects, their handle anchors and routine frames. Blocks come from
// pools cut into aligned chunks: a pool of its own for one component class (`NewPool`, which the
// classes with per-frame hooks get, so that a hook list's components lie together however the world
// mixes classes), or one shared pool per size class (16-byte steps up to kLargest) for everything
// else. Larger blocks come from the ordinary heap.
//
// A pool hands out its free block of lowest address first. Blocks made one after another lie one
// after another, and once objects come and go the newcomers fill the lowest holes in order: the
// per-frame walk, in creation order, reads memory forwards instead of jumping across the heap.
// Chunks stay for the arena's life. Allocate and Free cost the same however many blocks are in use.
//
// Every Component and SceneObject is allocated here (their operator new and delete, and the
// factories of ComponentType<T>), and every Object's anchor: in a world where objects come and go
// the heap's free lists are a walk over memory long unused, the arena's a constant step. With
// AddressSanitizer they come from the ordinary heap instead (ISLES_ARENA_ON_HEAP), so that a use
// after destroy is still caught. Safe to call from any thread (a short spin lock): the last handle
// to an anchor may go on any thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ISLES_ARENA_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ISLES_ARENA_ON_HEAP 1
#endif
#endif

namespace Engine {

class ComponentArena {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    struct Pool;

    ComponentArena();
    ~ComponentArena();
    ComponentArena(const ComponentArena&) = delete;
    ComponentArena& operator=(const ComponentArena&) = delete;

    // The arena of every component (never destroyed: components may outlive static destruction).
    static ComponentArena& Shared();
    // A block of the shared arena (with AddressSanitizer, of the ordinary heap), and its freeing.
    static void* New(std::size_t size);
    static void Delete(void* p, std::size_t size) noexcept;

    // A block from the shared pool of its size class (or the heap above kLargest).
    void* Allocate(std::size_t size);
    // A pool of blocks of `size` bytes for one class alone (null above kLargest: use Allocate).
    Pool* NewPool(std::size_t size);
    // A block of the pool (made by NewPool of this arena).
    void* Allocate(Pool* pool);
    // `size` is the one given to Allocate (or the pool's); the block may come from any pool.
    void Free(void* p, std::size_t size) noexcept;

    // Bytes held in chunks (in use or free), for tests and figures.
    std::size_t ChunkBytes() const;

private:
    void* Take(Pool& pool);
    void Lock() noexcept {
        while (locked_.exchange(true, std::memory_order_acquire)) {
        }
    }
    void Unlock() noexcept { locked_.store(false, std::memory_order_release); }

    std::unique_ptr<Pool> classes_[kLargest / kStep];  // set once, read without the lock
    std::vector<std::unique_ptr<Pool>> own_;           // NewPool's, changed under the lock
    std::atomic<bool> locked_{false};
};

}  // namespace Engine
