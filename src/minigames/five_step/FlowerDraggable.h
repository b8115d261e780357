#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "minigames/common/Grip.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct Step3Data;
struct Step3FlowerData;

/// A flower that changes places with the one that it is dragged onto. The puzzle input drives it, with world points.
/// The object must carry its renderer and its box collider before this is added.
class FlowerDraggable : public engine::Component {
public:
    /// The id of the flower that belongs where this one stands.
    std::string CurrentSlotID;

    static void ClearRegistry();

    /// The one drawn highest at that point that is not being dragged; among equals, the one enabled first.
    static FlowerDraggable* GetTopAtPoint(Vec2 worldPos);

    /// `onAnySwap` is called when a swap that this flower began has settled.
    void Initialize(std::string flowerID, Vec3 home, std::string currentSlotID,
                    std::shared_ptr<const Step3Data> step3Data, const Step3FlowerData& flowerData, Callback onAnySwap);

    [[nodiscard]] const std::string& FlowerID() const { return _flowerID; }
    [[nodiscard]] bool IsCorrectlyPlaced() const { return _flowerID == CurrentSlotID; }

    void OnBeginDrag(Vec2 worldPos);
    void OnDrag(Vec2 worldPos);
    void OnEndDrag();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Registry {
        std::vector<Ref<FlowerDraggable>> _all;
        bool _swapInProgress = false;  ///< No drag or swap begins until the dragged flower has glided home.
    };

    [[nodiscard]] bool IsTouchable() const;
    void FitCollider(const Step3FlowerData& flowerData);
    void CheckSwap();
    void ExecuteSwap(FlowerDraggable& other);
    void FinishSwap();
    tween::Tween GlideHome();

    std::string _flowerID;
    std::shared_ptr<const Step3Data> _step3Data;
    Callback _onAnySwap;
    Ref<engine::BoxCollider> _col;
    Ref<engine::SpriteRenderer> _sr;
    int _baseSortOrder = 0;
    Grip _grip;
    Vec3 _homePos{0};
};

}  // namespace game
