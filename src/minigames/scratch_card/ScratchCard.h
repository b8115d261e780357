#pragma once

#include <memory>

#include "core/Engine.h"
#include "engine/scene/EditorEvent.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

/// Mud on a picture, cleared a disc at a time. It works on its own copy of its sprite's pixels, which it prepares as
/// soon as it is added, and shows that copy; once enough is gone, the rest fades away. It is never reset.
class ScratchCard : public engine::Component {
public:
    int brushRadius = 40;               ///< In texels.
    float completionThreshold = 0.75F;  ///< Of the texels that were opaque at the start.

    engine::EditorEvent<> OnEventScratchCompleted;
    Callback OnScratchCompleted;  ///< Before the editor event.

    void Describe(engine::Fields& fields) override;

    /// Clears around the texel under a world point; true when any mud came off. A point off the mud clears nothing,
    /// even where the disc would reach onto it.
    bool EraseAtWorldPos(Vec3 world);
    bool Erase(int cx, int cy);
    void CheckCompletion();

    /// Lets go of the working texture.
    void Cleanup();

    [[nodiscard]] int totalOpaque() const { return _totalOpaque; }
    [[nodiscard]] int scratchedCount() const { return _scratchedCount; }
    [[nodiscard]] bool completed() const { return _completed; }
    [[nodiscard]] const std::shared_ptr<engine::Texture>& texture() const { return _mudTex; }

protected:
    void OnCreated() override { InitTexture(); }
    void OnDestroyed() override { Cleanup(); }

private:
    void InitTexture();

    Ref<engine::SpriteRenderer> _sr;
    std::shared_ptr<engine::Texture> _mudTex;  ///< Its pixels are the working copy.
    int _texW = 0;
    int _texH = 0;
    int _totalOpaque = 0;
    int _scratchedCount = 0;
    bool _completed = false;
};

}  // namespace game
