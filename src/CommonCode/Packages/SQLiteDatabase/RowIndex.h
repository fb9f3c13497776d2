#pragma once
// A one-use index over a cached list of rows, so that merging m written rows into n cached ones
// costs n + m instead of n * m. It finds what a front-to-back scan with the row class's equality
// would find: the first equal row of the list.
//
// Keys: a row class with its own equality must give `GetHashCode()` that agrees with it (equal rows,
// equal hash codes); a class without its own equality is keyed by object identity. A class with
// equality but no hash code cannot be indexed (`Indexable` is false) and its callers scan.
// The index holds positions into the list: it is valid only while nothing but its own calls change
// the list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Packages::SQLiteDatabase {

namespace detail {
template <class T>
concept HasRowEquality = requires(const T& x) {
    x == x;
};
template <class T>
concept HasRowHash = requires(const T& x) {
    x.GetHashCode();
};

template <class T>
bool RowEquals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if constexpr (HasRowEquality<T>) {
        if (!a || !b) return a.get() == b.get();
        return *a == *b;
    } else {
        return a.get() == b.get();
    }
}
}  // namespace detail

template <class T>
class RowIndex {
public:
    static constexpr bool Indexable = !detail::HasRowEquality<T> || detail::HasRowHash<T>;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    using List = std::vector<std::shared_ptr<T>>;

    explicit RowIndex(List& list) : list_(list) {
        static_assert(Indexable, "rows with their own equality need GetHashCode() to be indexed");
        Rehash(list.size());
        next_.assign(list.size(), kNone);
        const std::vector<std::size_t> keys = KeysOf(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Prefetch(keys, i + kAhead);
            if (list[i]) Link(keys[i], i);
        }
    }

    // The position of the first row equal to `row`, or kNone.
    std::size_t Find(const std::shared_ptr<T>& row) const { return Find(row, Key(*row)); }

    // Replaces the first equal row at its place; false when there is none.
    bool Replace(const std::shared_ptr<T>& row) {
        const std::size_t at = Find(row);
        if (at == kNone) return false;
        list_[at] = row;  // an equal row has the same key: the chains stay as they are
        return true;
    }

    // Replaces the first equal row at its place, or appends the row.
    void InsertOrReplace(const std::shared_ptr<T>& row) { InsertOrReplace(row, Key(*row)); }
    // The same for each row in order (rows must not be null).
    void InsertOrReplaceAll(const List& rows) {
        const std::vector<std::size_t> keys = KeysOf(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Prefetch(keys, i + kAhead);
            InsertOrReplace(rows[i], keys[i]);
        }
    }

private:
    // The positions of one key, in list order.
    struct Chain {
        std::size_t key = 0;
        std::size_t head = kNone;
        std::size_t tail = kNone;
    };

    // Rows are looked up a few ahead of their turn, so that the slot's memory is on its way.
    static constexpr std::size_t kAhead = 8;

    std::size_t Find(const std::shared_ptr<T>& row, std::size_t key) const {
        const Chain& chain = slots_[SlotOf(key)];
        for (std::size_t i = chain.head; i != kNone; i = next_[i])
            if (detail::RowEquals(list_[i], row)) return i;
        return kNone;
    }
    void InsertOrReplace(const std::shared_ptr<T>& row, std::size_t key) {
        if (const std::size_t at = Find(row, key); at != kNone) {
            list_[at] = row;  // an equal row has the same key: the chains stay as they are
            return;
        }
        list_.push_back(row);
        next_.push_back(kNone);
        Link(key, list_.size() - 1);
    }
    static std::vector<std::size_t> KeysOf(const List& rows) {
        std::vector<std::size_t> keys(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]) keys[i] = Key(*rows[i]);
        return keys;
    }
    void Prefetch(const std::vector<std::size_t>& keys, std::size_t i) const {
        if (i < keys.size()) __builtin_prefetch(&slots_[Home(keys[i])]);
    }
    static std::size_t Key(const T& row) {
        if constexpr (detail::HasRowEquality<T>)
            return static_cast<std::size_t>(row.GetHashCode());
        else
            return reinterpret_cast<std::uintptr_t>(&row);
    }
    // Open addressing with linear probing; the key is mixed first (ids and addresses are not spread).
    std::size_t Home(std::size_t key) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t SlotOf(std::size_t key) const {
        std::size_t at = Home(key);
        while (slots_[at].head != kNone && slots_[at].key != key) at = (at + 1) & (slots_.size() - 1);
        return at;
    }
    void Link(std::size_t key, std::size_t i) {
        if (2 * (used_ + 1) > slots_.size()) Rehash(2 * used_ + 2);
        Chain& chain = slots_[SlotOf(key)];
        if (chain.head == kNone) {
            chain = Chain{key, i, i};
            ++used_;
            return;
        }
        next_[chain.tail] = i;
        chain.tail = i;
    }
    // At least twice as many slots as `keys`.
    void Rehash(std::size_t keys) {
        std::size_t size = 16;
        int bits = 4;
        while (size < 2 * keys) {
            size *= 2;
            ++bits;
        }
        std::vector<Chain> old = std::move(slots_);
        slots_.assign(size, Chain{});
        shift_ = 64 - bits;
        for (const Chain& c : old)
            if (c.head != kNone) slots_[SlotOf(c.key)] = c;
    }

    List& list_;
    std::vector<Chain> slots_;
    std::vector<std::size_t> next_;  // the next position of the same key, or kNone
    std::size_t used_ = 0;
    int shift_ = 60;
};

}  // namespace Packages::SQLiteDatabase
