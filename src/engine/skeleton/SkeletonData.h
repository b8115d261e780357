// What a NAME.skeleton.json holds, with every name resolved to an index. All who play it share it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Keys.h"

namespace engine {

class Sprite;

/// Where a bone stands within its parent, or a picture on its bone.
struct BonePlacement {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    void Describe(Fields& fields);
    [[nodiscard]] Affine ToParent() const { return Affine::From(position, rotation, scale); }
};

/// What a slot shows.
struct SlotLook {
    static constexpr std::size_t Nothing = 0;

    std::size_t attachment = Nothing;  ///< An index into any skin.
    Color color;
};

/// One named animation.
struct SkeletonClip {
    /// Position and rotation are added to the set-up pose; scale is multiplied with it.
    struct BoneKeys {
        std::size_t bone = 0;
        Keys<Vec2> position;
        Keys<float> rotation;
        Keys<Vec2> scale;
    };

    struct SlotKeys {
        std::size_t slot = 0;
        Keys<Color> color;
        Keys<std::size_t> attachment;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

struct SkeletonData {
    static constexpr std::string_view DefaultSkin = "default";

    struct Bone {
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        BonePlacement setup;
    };

    struct Slot {
        std::size_t bone = 0;
        SlotLook setup;
        bool additive = false;
    };

    struct Picture {
        AssetRef<Sprite> sprite;
        Affine toBone;
    };

    /// A picture for every attachment of every slot; its sprite is none where the skin shows nothing.
    using Skin = std::vector<Picture>;

    std::string name;  ///< The file's, without folder and endings.
    std::vector<Bone> bones;
    std::vector<Slot> slots;                         ///< From back to front.
    std::map<std::string, Skin, std::less<>> skins;  ///< Has the default skin.
    std::vector<SkeletonClip> animations;
    float defaultMix = 0;

    static AssetRef<SkeletonData> Load(Assets& assets, const std::string& path);

    [[nodiscard]] const SkeletonClip* FindAnimation(std::string_view wanted) const;
};

using SkeletonRef = AssetRef<SkeletonData>;

}  // namespace engine
