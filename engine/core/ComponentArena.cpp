/*
 * Hands out component memory from large aligned chunks, each split into equal blocks, so that
 * components made in a row tend to lie close together. A request goes to the pool of its rounded
 * size or to a pool made for one class, and takes the lowest free block in the lowest chunk that
 * has one. Free finds the chunk from the block's address, so it needs no pool argument. Sizes
 * above kLargest bypass all this and use the ordinary heap. Emptied chunks stay with their pool
 * until the arena is destroyed.
 */
#include "engine/core/ComponentArena.h"

#include <algorithm>
#include <new>

namespace Engine {

namespace {
constexpr std::size_t kClasses = ComponentArena::kLargest / ComponentArena::kStep;
// Counts the smallest blocks with no room taken off for the head, so one bitmap size serves every
// pool.
constexpr std::size_t kMaxBlocks = ComponentArena::kChunkBytes / ComponentArena::kStep;
constexpr std::size_t kWords = kMaxBlocks / 64;
constexpr std::align_val_t kChunkAlign{ComponentArena::kChunkBytes};

std::size_t RoundUp(std::size_t size) {
    if (size == 0) size = 1;
    // With a kStep of 16, sizes 1 to 16 give 16 and 17 gives 32.
    return (size + ComponentArena::kStep - 1) / ComponentArena::kStep * ComponentArena::kStep;
}
int LowestBit(std::uint64_t w) { return __builtin_ctzll(w); }
}  // namespace

// The head of every chunk: its pool, its place among the pool's chunks (in address order) and which
// of its blocks are free (bit set).
struct ChunkHead {
    ComponentArena::Pool* pool;
    // Must equal the chunk's position in Pool::chunks, since it also selects the chunk's bit in
    // hasFree.
    std::uint32_t index;
    std::uint32_t free;
    std::uint32_t firstWord;  // no free block in the words before
    std::uint64_t bits[kWords];
};
// Rounded up so that the first block, and with it every later one, starts a multiple of kStep from
// the chunk's start.
constexpr std::size_t kHeadBytes =
    (sizeof(ChunkHead) + ComponentArena::kStep - 1) / ComponentArena::kStep * ComponentArena::kStep;

struct ComponentArena::Pool {
    std::size_t block = 0;
    std::size_t blocksPerChunk = 0;
    std::vector<ChunkHead*> chunks;      // in address order
    std::vector<std::uint64_t> hasFree;  // bit per chunk: it has a free block

    explicit Pool(std::size_t blockSize)
        : block(blockSize), blocksPerChunk((ComponentArena::kChunkBytes - kHeadBytes) / blockSize) {}
    char* Base(ChunkHead* c) const { return reinterpret_cast<char*>(c) + kHeadBytes; }
    void MarkFree(std::uint32_t index) { hasFree[index / 64] |= 1ull << (index % 64); }
    void MarkFull(std::uint32_t index) { hasFree[index / 64] &= ~(1ull << (index % 64)); }

    ChunkHead* AddChunk() {
        // Room for the pointer is made before the chunk is allocated, so the insert below cannot
        // throw and lose the chunk.
        chunks.reserve(chunks.size() + 1);
        hasFree.reserve(chunks.size() / 64 + 1);
        auto* c = static_cast<ChunkHead*>(::operator new(ComponentArena::kChunkBytes, kChunkAlign));
        c->pool = this;
        c->free = static_cast<std::uint32_t>(blocksPerChunk);
        c->firstWord = 0;
        std::fill(std::begin(c->bits), std::end(c->bits), 0);
        for (std::size_t i = 0; i < blocksPerChunk; ++i) c->bits[i / 64] |= 1ull << (i % 64);
        chunks.insert(std::upper_bound(chunks.begin(), chunks.end(), c), c);
        // indices after the new chunk move up one: renumber and rebuild the free bits (rare)
        hasFree.assign(chunks.size() / 64 + 1, 0);
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            chunks[i]->index = static_cast<std::uint32_t>(i);
            if (chunks[i]->free) MarkFree(static_cast<std::uint32_t>(i));
        }
        return c;
    }
    ChunkHead* LowestWithFree() const {
        // The first set bit belongs to the lowest address, because chunks are kept in address
        // order. Bit 5 of word 1 means chunk 69.
        for (std::size_t w = 0; w < hasFree.size(); ++w)
            if (hasFree[w]) return chunks[w * 64 + static_cast<std::size_t>(LowestBit(hasFree[w]))];
        return nullptr;
    }
};

ComponentArena::ComponentArena() {
    for (std::size_t i = 0; i < kClasses; ++i) classes_[i] = std::make_unique<Pool>((i + 1) * kStep);
}

ComponentArena::~ComponentArena() {
    auto release = [](Pool& pool) {
        for (ChunkHead* c : pool.chunks) ::operator delete(c, kChunkAlign);
    };
    for (auto& pool : classes_) release(*pool);
    for (auto& pool : own_) release(*pool);
}

ComponentArena& ComponentArena::Shared() {
    // Never deleted, so components destroyed during static teardown can still give their blocks
    // back.
    static ComponentArena* arena = new ComponentArena();
    return *arena;
}

void* ComponentArena::New(std::size_t size) {
#ifdef ISLES_ARENA_ON_HEAP
    return ::operator new(size);
#else
    return Shared().Allocate(size);
#endif
}

void ComponentArena::Delete(void* p, [[maybe_unused]] std::size_t size) noexcept {
#ifdef ISLES_ARENA_ON_HEAP
    ::operator delete(p);
#else
    Shared().Free(p, size);
#endif
}

void* ComponentArena::Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    // With a kStep of 16, a size of 40 rounds to 48 and picks index 2, which the constructor built
    // for (2 + 1) * 16 bytes. This relies on kLargest being a multiple of kStep.
    return Allocate(classes_[RoundUp(size) / kStep - 1].get());
}

ComponentArena::Pool* ComponentArena::NewPool(std::size_t size) {
    if (size > kLargest) return nullptr;
    Lock();
    Pool* pool = nullptr;
    try {
        own_.push_back(std::make_unique<Pool>(RoundUp(size)));
        pool = own_.back().get();
    } catch (...) {
        Unlock();
        throw;
    }
    Unlock();
    return pool;
}

void* ComponentArena::Allocate(Pool* pool) {
    Lock();
    void* p;
    try {
        // Take throws when a new chunk cannot be allocated, so the lock has to be released on that
        // path too.
        p = Take(*pool);
    } catch (...) {
        Unlock();
        throw;
    }
    Unlock();
    return p;
}

void* ComponentArena::Take(Pool& pool) {
    ChunkHead* c = pool.LowestWithFree();
    if (!c) c = pool.AddChunk();
    // The chunk has a free block and none before firstWord, so the scan below is bound to stop at
    // a set bit.
    std::uint32_t w = c->firstWord;
    while (!c->bits[w]) ++w;
    const std::uint32_t bit = static_cast<std::uint32_t>(LowestBit(c->bits[w]));
    c->bits[w] &= ~(1ull << bit);
    c->firstWord = w;
    if (--c->free == 0) pool.MarkFull(c->index);
    // Word 1, bit 3 is block 67; with 32-byte blocks it starts 2,144 bytes past the base.
    return pool.Base(c) + (static_cast<std::size_t>(w) * 64 + bit) * pool.block;
}

void ComponentArena::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    // Must be the same test as in Allocate: a heap block has no chunk head to find.
    if (size > kLargest) {
        ::operator delete(p);
        return;
    }
    // Chunks are aligned to their own size, a power of two, so clearing the low address bits gives
    // the head. The head names the pool, which is why blocks from size pools and class pools can
    // be freed alike.
    auto* c = reinterpret_cast<ChunkHead*>(reinterpret_cast<std::uintptr_t>(p) & ~(kChunkBytes - 1));
    Lock();
    Pool& pool = *c->pool;
    const std::size_t i = static_cast<std::size_t>(static_cast<char*>(p) - pool.Base(c)) / pool.block;
    const auto w = static_cast<std::uint32_t>(i / 64);
    c->bits[w] |= 1ull << (i % 64);
    // Lowered when needed, to keep the rule that no earlier word has a free block; otherwise Take
    // would miss this one.
    c->firstWord = std::min(c->firstWord, w);
    // A count of 0 means Take had marked the chunk full, so its bit is set again only on this
    // change.
    if (c->free++ == 0) pool.MarkFree(c->index);
    Unlock();
}

// Counts whole chunks held, used or not; blocks above kLargest are not included.
std::size_t ComponentArena::ChunkBytes() const {
    auto& self = const_cast<ComponentArena&>(*this);
    self.Lock();
    std::size_t n = 0;
    for (auto& pool : classes_) n += pool->chunks.size();
    for (auto& pool : own_) n += pool->chunks.size();
    self.Unlock();
    return n * kChunkBytes;
}

}  // namespace Engine
