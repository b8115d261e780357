#pragma once

#include "core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// Switches a picture's object on and fades the picture in from nothing. One that is gone gives a finished tween.
inline tween::Tween Reveal(const Ref<engine::SpriteRenderer>& picture, float seconds) {
    if (!picture) {
        return {};
    }
    picture->object().SetActive(true);
    picture->color.a = 0;
    return tween::Fade(*picture, 1, seconds);
}

}  // namespace game
