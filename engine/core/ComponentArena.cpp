#include "engine/core/ComponentArena.h"

#include <new>

namespace Engine {

ComponentArena::~ComponentArena() {
    for (char* chunk : chunks_) ::operator delete(chunk);
}

ComponentArena& ComponentArena::Shared() {
    static ComponentArena* arena = new ComponentArena();
    return *arena;
}

void* ComponentArena::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    const std::size_t index = (size - 1) / kStep;
    SizeClass& c = classes_[index];
    Lock();
    void* p;
    if (c.free) {
        p = c.free;
        c.free = c.free->next;
    } else {
        try {
            p = Carve(c, (index + 1) * kStep);
        } catch (...) {
            Unlock();
            throw;
        }
    }
    Unlock();
    return p;
}

void* ComponentArena::Carve(SizeClass& c, std::size_t blockSize) {
    if (!c.next || static_cast<std::size_t>(c.end - c.next) < blockSize) {
        chunks_.reserve(chunks_.size() + 1);
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        chunks_.push_back(chunk);
        c.next = chunk;
        c.end = chunk + kChunkBytes;
    }
    void* p = c.next;
    c.next += blockSize;
    return p;
}

void ComponentArena::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = classes_[(size - 1) / kStep];
    Lock();
    auto* block = static_cast<FreeBlock*>(p);
    block->next = c.free;
    c.free = block;
    Unlock();
}

}  // namespace Engine
