#pragma once

#include <deque>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

namespace engine {

enum class Key { None, F1, F2, F3, F4, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// A scene may name those that serve as switches.
constexpr auto EnumNames(Key /*key*/) {
    return Names<Key>({{"None", Key::None}, {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}});
}

/// What is typed, for the developers' tools; the game itself needs no keyboard. The host reports at any time, and each
/// frame sees one stroke, so keys and text keep their order.
class Keyboard : public System {
public:
    [[nodiscard]] bool WasPressed(Key key) const { return key != Key::None && _stroke.key == key; }

    /// This frame's text, in UTF-8.
    [[nodiscard]] const std::string& typed() const { return _stroke.text; }

    void Press(Key key) { _waiting.push_back({key, {}}); }
    void Type(std::string text) { _waiting.push_back({Key::None, std::move(text)}); }

    void Run(Phase phase) override;

private:
    struct Stroke {
        Key key = Key::None;
        std::string text;
    };

    std::deque<Stroke> _waiting;
    Stroke _stroke;
};

inline Keyboard& TheKeyboard() { return PerWorld<Keyboard>(); }

}  // namespace engine
