#pragma once
// A keyed set of table rows: the rows themselves are the keys, so two rows with the same primary key
// are one entry. The row class gives its key through GetHashCode() (the hash of the primary key) and
// operator== (equal primary keys); a class without them does not compile here.
#include <concepts>
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Game::Inventory {

template <class T>
concept KeyedRow = requires(const T& a, const T& b) {
    { a.GetHashCode() } -> std::convertible_to<std::int64_t>;
    { a == b } -> std::convertible_to<bool>;
};

template <KeyedRow T>
class CollectionState {
public:
    using Row = std::shared_ptr<T>;

    // A new list of the entries (in no particular order).
    std::vector<Row> Records() const { return {rows_.begin(), rows_.end()}; }
    std::size_t Count() const { return rows_.size(); }

    // Sets the entry of the row's key to this row.
    void Insert(const Row& record) {
        if (!record) return;
        rows_.erase(record);
        rows_.insert(record);
    }
    // Replaces the entry only when the key is present.
    void Update(const Row& record) {
        if (!record || !rows_.contains(record)) return;
        Insert(record);
    }
    void Delete(const Row& recordToRemove) {
        if (recordToRemove) rows_.erase(recordToRemove);
    }

private:
    struct Hash {
        std::size_t operator()(const Row& r) const { return static_cast<std::size_t>(r->GetHashCode()); }
    };
    struct Equal {
        bool operator()(const Row& a, const Row& b) const { return *a == *b; }
    };
    std::unordered_set<Row, Hash, Equal> rows_;
};

}  // namespace Game::Inventory
