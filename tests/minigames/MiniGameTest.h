#pragma once

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/input/TapReceiver.h"
#include "minigames/MiniGameController.h"
#include "minigames/MiniGameData.h"
#include "support/WorldTest.h"

namespace test {

/// A world with a main camera and a fade canvas, in which a mini-game runs without the rest of the game.
class MiniGameTest : public WorldTest {
protected:
    MiniGameTest() {
        engine::Object& eye = engine::CreateObject("Camera");
        eye.tag = "MainCamera";
        camera = eye.AddComponent<engine::Camera>();
        cover = engine::CreateObject("Cover").AddComponent<engine::CanvasGroup>();
        cover->object().SetActive(false);
        content.Write("actor.skeleton.json", R"({"bones": [{"name": "root"}], "slots": [],
            "skins": {"default": {}, "bee": {}},
            "animations": {"intro": {"duration": 0.5}, "idle": {"duration": 1}, "act": {"duration": 1}}})");
    }

    template <class Record>
    Record Parse(std::string_view json) {
        return engine::Read<Record>(engine::JsonNode::Parse(json, "level.json", &world->assets()));
    }

    /// Replaces the running game as the level builder would. `json` is a level's `miniGame`.
    game::MiniGameController& Start(std::string_view json) {
        if (container) {
            container->Destroy();
        }
        container = engine::CreateObject("MiniGameContainer");
        auto& controller = engine::CreateObject("Controller", container.get()).AddComponent<game::MiniGameController>();
        controller.SetFadeCanvas(*cover);
        controller.StartMiniGame(std::make_shared<game::MiniGameData>(Parse<game::MiniGameData>(json)), *container);
        return controller;
    }

    /// Starts the game of `type` with its record, under `key`, made of `fields` and then `extra`: where both name a
    /// field, `extra` wins.
    game::MiniGameController& Start(std::string_view type, std::string_view key, std::string_view fields,
                                    std::string_view extra) {
        return Start(fmt::format(R"({{"gameType": "{}", "{}": {{{}{}{}}}}})", type, key, fields,
                                 fields.empty() || extra.empty() ? "" : ", ", extra));
    }

    /// What the puzzle input does with a touch at this world point.
    static void Tap(engine::Vec2 point) {
        if (const game::TapReceiver* receiver = game::TapReceiver::GetTopAtPoint(point)) {
            receiver->NotifyTap();
        }
    }

    // The finger, at world points; each takes a frame.
    void Press(engine::Vec2 point) { Report(&engine::Input::Press, point); }
    void MoveTo(engine::Vec2 point) { Report(&engine::Input::Move, point); }
    void Release(engine::Vec2 point) { Report(&engine::Input::Release, point); }

    /// A press, a move and a lift, a frame each.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    /// Drags whatever stands where `item` stands.
    void Drag(const engine::Component* item, engine::Vec2 to) { Drag(engine::Vec2(item->transform().position()), to); }

    /// The first `Item` that has not come to `over`, or none.
    template <class Item>
    static Item* FirstNot(typename Item::State over) {
        for (Item* item : engine::FindComponents<Item>()) {
            if (item->state() != over) {
                return item;
            }
        }
        return nullptr;
    }

    static bool Shows(std::string_view name) { return engine::FindObject(name) != nullptr; }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CanvasGroup> cover;
    engine::Ref<engine::Object> container;

private:
    void Report(void (engine::Input::*report)(engine::Vec2), engine::Vec2 point) {
        (engine::TheInput().*report)(camera->WorldToScreenPoint(point));
        Step();
    }
};

MATCHER_P2(StandsAt, x, y, "") { return engine::Distance2D(arg->transform().position(), engine::Vec2(x, y)) < 0.01F; }

}  // namespace test
