// Small operations on lists. One that needs an element throws when there is none.
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/util/Require.h"
#include "core/util/geometry/Curves.h"
#include "engine/audio/AudioClip.h"

namespace game::ListExtension {

/// The generator of the random operations here, seeded with the clock's millisecond at its first use.
engine::Random& rng();

/// The clip's length in seconds, or the default without a clip.
float GetDuration(const engine::AudioClipRef& clip, float defaultDuration);

// These drop each point that is closer than 0.01, or than the threshold, to an earlier one that stays.
void RemoveDuplicates(Points& list);
void RemoveNearest(Points& list, float threshold);

template <class T>
void AddFront(std::vector<T>& list, T item) {
    list.insert(list.begin(), std::move(item));
}

/// `count` 1 is the last element.
template <class T>
T Back(const std::vector<T>& list, int count = 1) {
    RequireInRange(count >= 1 && count <= std::ssize(list));
    return list[list.size() - count];
}

template <class T>
T Front(const std::vector<T>& list) {
    RequireInRange(!list.empty());
    return list.front();
}

template <class T>
T RemoveFront(std::vector<T>& list) {
    T front = Front(list);
    list.erase(list.begin());
    return front;
}

template <class T>
T RemoveBack(std::vector<T>& list) {
    T back = Back(list);
    list.pop_back();
    return back;
}

/// For a list, a queue or a stack.
template <class Collection>
bool IsEmpty(const Collection& collection) {
    return collection.empty();
}

template <class T>
T GetRandom(const std::vector<T>& list, engine::Random& random = rng()) {
    RequireArgument(!list.empty(), "The list is empty");
    return list[random.Range(0, static_cast<int>(list.size()))];
}

/// Removes the first element equal to the pick.
template <class T>
T GetRandomAndRemove(std::vector<T>& list, engine::Random& random = rng()) {
    T pick = GetRandom(list, random);
    list.erase(std::ranges::find(list, pick));
    return pick;
}

/// The index of a random element of `origin` that `container` lacks; -1 when it has them all.
template <class T>
int RandomUniqueIndex(const std::vector<T>& origin, const std::vector<T>& container) {
    RequireArgument(!origin.empty(), "The list is empty");
    std::vector<int> free;
    for (int i = 0; i < std::ssize(origin); ++i) {
        if (std::ranges::find(container, origin[i]) == container.end()) {
            free.push_back(i);
        }
    }
    return free.empty() ? -1 : GetRandom(free);
}

/// That element, or the type's default.
template <class T>
T RandomUnique(const std::vector<T>& origin, const std::vector<T>& container) {
    const int index = RandomUniqueIndex(origin, container);
    return index < 0 ? T{} : origin[index];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    std::ranges::shuffle(list, rng().generator());
}

template <class T>
void MoveFirstToLast(std::vector<T>& list) {
    if (!list.empty()) {
        std::rotate(list.begin(), list.begin() + 1, list.end());
    }
}

// These two do nothing for an index outside the list.

template <class T>
void MoveToTop(std::vector<T>& list, int index) {
    if (index > 0 && index < std::ssize(list)) {
        std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
    }
}

template <class T>
void SwapToTop(std::vector<T>& list, int index) {
    if (index > 0 && index < std::ssize(list)) {
        std::iter_swap(list.begin(), list.begin() + index);
    }
}

template <class T>
std::string ConvertToString(const std::vector<T>& origin, std::string_view sperate) {
    return fmt::format("{}", fmt::join(origin, sperate));
}

/// A missing element adds nothing after its separator.
template <class T>
std::string ConvertToString(const std::vector<std::optional<T>>& origin, std::string_view sperate) {
    RequireArgument(origin.empty() || origin.front().has_value(), "The first element is missing");
    std::vector<std::string> texts;
    texts.reserve(origin.size());
    for (const std::optional<T>& element : origin) {
        texts.push_back(element ? fmt::to_string(*element) : "");
    }
    return ConvertToString(texts, sperate);
}

/// Despite its name, true as soon as the lists share one element; callers may rely on that. See `AreListsEqual`.
template <class T>
bool SequenceEqualsIgnoreOrder(const std::vector<T>& list, const std::vector<T>& other) {
    return std::ranges::find_first_of(list, other) != list.end();
}

/// The same elements, each as often, in any order.
template <class T>
bool AreListsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
    return std::ranges::is_permutation(list1, list2);
}

/// All but the last `count` elements of `Source`, read as they are asked for: nothing is read before the first, and
/// each pass starts over. A negative count leaves nothing.
template <std::ranges::forward_range Source>
class SkipLastView {
    using Base = std::ranges::iterator_t<const std::remove_reference_t<Source>>;
    using End = std::ranges::sentinel_t<const std::remove_reference_t<Source>>;

public:
    /// Walks the source with a second iterator `count` elements ahead, and ends where that one reaches the end.
    class Iterator {
    public:
        using value_type = std::iter_value_t<Base>;
        using difference_type = std::iter_difference_t<Base>;

        Iterator() = default;
        Iterator(Base current, Base lead, End end) : _current(current), _lead(lead), _end(end) {}

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            ++_current;
            ++_lead;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _current == other._current; }
        bool operator==(std::default_sentinel_t /*end*/) const { return _lead == _end; }

    private:
        Base _current{};
        Base _lead{};
        End _end{};
    };

    SkipLastView(Source source, int count) : _source(std::forward<Source>(source)), _count(count) {}

    Iterator begin() const {
        const Base first = std::ranges::begin(_source);
        const End end = std::ranges::end(_source);
        if (_count < 0) {
            const Base last = std::ranges::next(first, end);
            return {last, last, end};
        }
        return {first, std::ranges::next(first, _count, end), end};
    }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    Source _source;  ///< A reference to a named range, or the range itself when it was a temporary.
    int _count;
};

template <std::ranges::forward_range Source>
SkipLastView<Source> SkipLast(Source&& source, int count) {
    return {std::forward<Source>(source), count};
}

}  // namespace game::ListExtension
