#pragma once
// Random picks: uniform, or by weight from elements that carry a selection weight. Elements are
// pointers or handles (raw, shared or Ref) to ISelectable objects, or ISelectable values; "none" is
// the element type's default (an empty pointer).
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/random/Random.h"

namespace Extensions::Selection {

class SelectionExtension {
public:
    class ISelectable {
    public:
        virtual ~ISelectable() = default;
        virtual float SelectionValue() const = 0;
    };

    // The element at a uniformly random index; none for a missing or empty collection.
    template <std::ranges::forward_range C>
    static auto PeekRandom(const C& collection) {
        using T = std::ranges::range_value_t<C>;
        const auto count = static_cast<std::int32_t>(std::ranges::distance(collection));
        if (count <= 0) return T{};
        auto it = std::ranges::begin(collection);
        std::advance(it, Engine::Random::Range(0, count));
        return T(*it);
    }
    template <std::ranges::forward_range C>
    static auto PeekRandom(const C* collection) {
        using T = std::ranges::range_value_t<C>;
        return collection ? PeekRandom(*collection) : T{};
    }

    // A cumulative weighted pick with the caller's generator (anything with NextDouble() in [0, 1)):
    // threshold = u * total; walking the list, the first element after whose subtraction the remainder
    // falls below the threshold is the pick. None when no element passes.
    template <std::ranges::forward_range C, class R>
    static auto One(const C& collection, R& random) {
        using T = std::ranges::range_value_t<C>;
        float total = 0.0f;
        for (const auto& e : collection) total += WeightOf(e);
        const double threshold = random.NextDouble() * static_cast<double>(total);
        float remainder = total;
        for (const auto& e : collection) {
            remainder -= WeightOf(e);
            if (threshold > static_cast<double>(remainder)) return T(e);
        }
        return T{};
    }

    // A one-pass weighted pick with the engine's global source: elements of weight 0 or less are never
    // picked; one draw per element of positive weight.
    template <std::ranges::forward_range C>
    static auto OneOrDefault(const C& collection) {
        using T = std::ranges::range_value_t<C>;
        T pick{};
        float sum = 0.0f;
        for (const auto& e : collection) {
            const float w = WeightOf(e);
            if (!(w > 0.0f)) continue;
            sum += w;
            if (Engine::Random::Value() <= w / sum) pick = e;
        }
        return pick;
    }

    // `count` independent OneOrDefault draws, made one by one as the sequence is walked (a second walk
    // draws anew). The collection is read at each step, so it must outlive the walk.
    template <std::ranges::forward_range C>
    class WeightedDraws {
    public:
        using T = std::ranges::range_value_t<C>;
        class iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(const C* c, int step) : c_(c), step_(step) {}
            const T& operator*() const {
                if (!drawn_) {
                    value_ = OneOrDefault(*c_);
                    drawn_ = true;
                }
                return value_;
            }
            iterator& operator++() {
                ++step_;
                drawn_ = false;
                return *this;
            }
            iterator operator++(int) {
                iterator t = *this;
                ++*this;
                return t;
            }
            bool operator==(const iterator& o) const { return step_ == o.step_; }

        private:
            const C* c_ = nullptr;
            int step_ = 0;
            mutable bool drawn_ = false;
            mutable T value_{};
        };
        WeightedDraws(const C& c, int count) : c_(&c), count_(count < 0 ? 0 : count) {}
        iterator begin() const { return iterator(c_, 0); }
        iterator end() const { return iterator(c_, count_); }

    private:
        const C* c_;
        int count_;
    };
    template <std::ranges::forward_range C>
    static WeightedDraws<C> SelectByWeight(const C& collection, int count) {
        return WeightedDraws<C>(collection, count);
    }

private:
    template <class E>
    static float WeightOf(const E& e) {
        if constexpr (std::is_pointer_v<E>) {
            return e ? e->SelectionValue() : 0.0f;
        } else if constexpr (requires { e.get(); }) {
            return e ? e.get()->SelectionValue() : 0.0f;
        } else if constexpr (requires { e.Get(); }) {
            return e ? e.Get()->SelectionValue() : 0.0f;
        } else {
            return e.SelectionValue();
        }
    }
};

}  // namespace Extensions::Selection
