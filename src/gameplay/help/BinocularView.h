#pragma once

#include <optional>

#include "core/data/BinocularData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Canvas;
class RawImage;
class UiImage;
}  // namespace engine

namespace game {

/// A window on a large picture, behind a fixed frame: it is panned by dragging, glides on, and may spring back from the
/// picture's edge. It does nothing until it has been given its settings.
class BinocularView : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(const BinocularData& cfg);

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    void OnPointerUp(const engine::PointerEvent& eventData) override;

protected:
    void OnUpdate() override;

private:
    void ApplyUVOffset(Vec2 delta);
    void Glide(float seconds);
    void SpringBack(float seconds);
    void ShowWindowAt(Vec2 corner);
    [[nodiscard]] Vec2 WithinPicture(Vec2 corner) const;

    Ref<engine::RawImage> _backgroundRawImage;
    Ref<engine::UiImage> _frameImage;
    Ref<engine::Canvas> _canvas;
    std::optional<BinocularData> _cfg;

    // In picture coordinates, which run from 0 to 1.
    engine::Rect _uvRect;
    Vec2 _uvVelocity{0};  ///< Per second.
    Vec2 _lastDragDelta{0};
    bool _isDragging = false;
};

}  // namespace game
