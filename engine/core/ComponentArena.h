#pragma once
// Memory for components. Blocks of one size class (16-byte steps up to kLargest) are cut from large
// chunks in order, so components made one after another lie one after another, and the per-frame
// walk over them reads memory in order instead of jumping across the heap. A freed block goes back
// to its class's free list for the next component of that size; chunks stay for the run. Larger
// blocks come from the ordinary heap.
//
// Every Component is allocated here (Component's operator new and delete); with AddressSanitizer
// they come from the ordinary heap instead, so that a use after destroy is still caught. Safe to
// call from any thread (a short spin lock), though components are made on the runtime's thread.
#include <atomic>
#include <cstddef>
#include <vector>

namespace Engine {

class ComponentArena {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    ComponentArena() = default;
    ~ComponentArena();
    ComponentArena(const ComponentArena&) = delete;
    ComponentArena& operator=(const ComponentArena&) = delete;

    // The arena of every component (never destroyed: components may outlive static destruction).
    static ComponentArena& Shared();

    void* Allocate(std::size_t size);
    // `size` is the one given to Allocate.
    void Free(void* p, std::size_t size) noexcept;

    // Bytes held in chunks (in use or free), for tests and figures.
    std::size_t ChunkBytes() const { return chunks_.size() * kChunkBytes; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        char* next = nullptr;  // the unused rest of the class's newest chunk
        char* end = nullptr;
    };
    void* Carve(SizeClass& c, std::size_t blockSize);
    void Lock() noexcept {
        while (locked_.exchange(true, std::memory_order_acquire)) {
        }
    }
    void Unlock() noexcept { locked_.store(false, std::memory_order_release); }

    SizeClass classes_[kLargest / kStep];
    std::vector<char*> chunks_;
    std::atomic<bool> locked_{false};
};

}  // namespace Engine
