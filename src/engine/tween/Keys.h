#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

/// A value at a moment. Its ease shapes the way to the next key. (Not `Key`, which names a key of the keyboard.)
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;

    void Describe(Fields& fields) {
        fields.Required("time", time);
        fields.Required("value", value);
        fields("ease", ease);
    }
};

/// A value that changes over time. The first key holds before its time, and the last one after it.
template <class T>
struct Keys {
    std::vector<Keyframe<T>> list;  ///< In the order of their times.

    [[nodiscard]] float endTime() const { return list.empty() ? 0 : list.back().time; }

    /// None when there is no key. Only what can be blended is: an index steps from key to key.
    [[nodiscard]] std::optional<T> At(float time) const {
        if (list.empty()) {
            return std::nullopt;
        }
        const auto next = std::ranges::upper_bound(list, time, {}, &Keyframe<T>::time);
        if (next == list.begin()) {
            return next->value;
        }
        const Keyframe<T>& last = *std::prev(next);
        if constexpr (!std::is_integral_v<T>) {
            if (next != list.end()) {
                return Lerp(last.value, next->value, Evaluate(last.ease, InverseLerp(last.time, next->time, time)));
            }
        }
        return last.value;
    }
};

template <class T>
struct Codec<Keys<T>> {
    static void Read(const JsonNode& node, Keys<T>& keys) {
        engine::Read(node, keys.list);
        if (!std::ranges::is_sorted(keys.list, {}, &Keyframe<T>::time) ||
            (!keys.list.empty() && keys.list[0].time < 0)) {
            node.Fail("the keys' times must start at 0 or later and never go back");
        }
    }
};

}  // namespace engine
