/*
 * Compares snapshots of the world from one look to the next and gathers a sentence for each kind
 * of change to each thing. The constructor takes the first snapshot; `Look` compares it with a
 * fresh one, which then becomes the base for the next look. Findings pass through `Note`, which
 * drops what was already told or forgiven. Objects are known by their address, and the game's own
 * facts by their names.
 */
#include "playtest/SceneWatch.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Game.h"

namespace playtest {
namespace {

// Less than this is no change that a player would see.
constexpr float LeastMove = 0.01F;  // World units: a pixel at the usual size.
constexpr float LeastTurn = 0.5F;   // Degrees.
// Measured as the distance between the two scale vectors: from 1,1 to 1.003,1.003 is about 0.0042,
// which is not told.
constexpr float LeastGrowth = 0.005F;
// For one channel at a time: 0.50 to 0.51 is not told, 0.50 to 0.53 is.
constexpr float LeastColorChange = 0.02F;

bool Differs(engine::Color x, engine::Color y) {
    const auto apart = [](float a, float b) { return std::abs(a - b) > LeastColorChange; };
    return apart(x.r, y.r) || apart(x.g, y.g) || apart(x.b, y.b) || apart(x.a, y.a);
}

/// The object's name with its parent's, which is enough to find it in the level's file.
std::string NameOf(const engine::Object& object) {
    const engine::Object* parent = object.parent();
    return parent != nullptr ? parent->name + "/" + object.name : object.name;
}

}  // namespace

SceneWatch::SceneWatch() : _scene(LookAtScene()), _game(LookAtGame()) {}

void SceneWatch::Look() {
    std::map<const engine::Object*, Seen> scene = LookAtScene();
    for (const auto& [object, before] : _scene) {
        const auto now = scene.find(object);
        // An address can be used again for another object, so another name at the same address
        // counts as gone too.
        if (now == scene.end() || now->second.name != before.name) {
            Note(object, "gone", before.name + " went away");
        } else {
            Compare(before, now->second, object);
        }
    }
    // What came in meanwhile is told by its name, such as a line drawn, and then stays out of the watch.
    std::erase_if(scene, [this](const auto& each) {
        // Needs `_scene` to be still the old snapshot, so the new one may replace it only after
        // this.
        const bool isNew = !_scene.contains(each.first);
        if (isNew && each.second.shown) {
            Note(nullptr, "new " + each.second.name, each.second.name + " came in");
        }
        return isNew;
    });
    _scene = std::move(scene);

    for (const auto& [fact, now] : LookAtGame()) {
        // `before` refers to the stored value, so the assignment below makes the new value the
        // base for the next look.
        if (std::string& before = _game[fact]; before != now) {
            Note(nullptr, fact, fmt::format("the {} went from {} to {}", fact, before, now));
            before = now;
        }
    }
}

void SceneWatch::ForgiveChanges() {
    // The keys must be copied before they are cleared. Kinds of change that have not been seen yet
    // are still told later.
    _forgiven.insert(_changed.begin(), _changed.end());
    _changed.clear();
    _changes.clear();
}

std::map<const engine::Object*, SceneWatch::Seen> SceneWatch::LookAtScene() {
    std::map<const engine::Object*, Seen> scene;
    // A lambda cannot name itself, so it is handed to itself as `self` to go down the tree.
    const auto lookAt = [&scene](const auto& self, const engine::Object& object) -> void {
        // Returning before the children leaves out all that hangs under such an object as well.
        if (object.GetComponent<engine::RectTransform>() != nullptr) {
            return;  // The canvases: a cover stops touches for them already.
        }
        Seen& look = scene[&object];
        look.name = NameOf(object);
        look.shown = object.activeInHierarchy();
        look.position = engine::Vec2(object.transform().position());
        look.angle = object.transform().rotation();
        look.scale = engine::Vec2(object.transform().worldScale());
        if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
            look.picture = sprite->sprite.get();
            look.color = sprite->color;
        }
        for (const auto& child : object.children()) {
            self(self, *child);
        }
    };
    for (const auto& root : engine::CurrentWorld().hierarchy().roots()) {
        lookAt(lookAt, *root);
    }
    return scene;
}

std::map<std::string, std::string> SceneWatch::LookAtGame() {
    return {{"game's state", StateName()},
            {"level", std::to_string(LevelShown())},
            {"story", IsStoryPlaying() ? "playing" : "over"}};
}

void SceneWatch::Compare(const Seen& before, const Seen& now, const engine::Object* object) {
    // Coming or going is told alone: a move or turn in the same frame is not, and the next look
    // starts from the new place.
    if (before.shown != now.shown) {
        Note(object, "shown", before.name + (now.shown ? " came into view" : " went out of view"));
        return;
    }
    if (!now.shown) {
        return;
    }
    if (glm::distance(before.position, now.position) > LeastMove) {
        Note(object, "place", before.name + " moved");
    }
    if (std::abs(before.angle - now.angle) > LeastTurn) {
        Note(object, "angle", before.name + " turned");
    }
    if (glm::distance(before.scale, now.scale) > LeastGrowth) {
        Note(object, "size", before.name + " changed its size");
    }
    if (before.picture != now.picture) {
        Note(object, "picture", before.name + " changed its picture");
    }
    if (Differs(before.color, now.color)) {
        Note(object, "color", before.name + " changed its colour");
    }
}

void SceneWatch::Note(const void* thing, const std::string& what, const std::string& told) {
    const Key key(thing, what);
    // The order matters: a forgiven key never enters `_changed`, and `insert` reports true only
    // the first time, so each key is told once.
    if (!_forgiven.contains(key) && _changed.insert(key).second) {
        _changes.push_back(told);
    }
}

}  // namespace playtest
