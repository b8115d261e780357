/*
 * Mirrors the pressed keys of the input controller in a row of slots, which are this object's
 * children. Each input change runs `Refresh`, which adds slots when there are too few, hides the
 * unused ones and passes newly filled ones to `Show`. Slots are kept and reused.
 */
#include "shell/hud/CodeDisplay.h"

#include "engine/base/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gameplay/code/CodeButton.h"
#include "gameplay/code/CodeInputController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CodeDisplay>("CodeDisplay");

constexpr float PopSeconds = 0.18F;

}  // namespace

void CodeDisplay::Describe(engine::Fields& fields) {
    fields.Required("input", _input);
    fields.Required("slot", _slot);
    fields.Check(!_slot || (_slot->root().GetComponent<engine::UiText>() != nullptr &&
                            _slot->root().GetComponent<engine::UiImage>() != nullptr),
                 "the slot needs a Text and an Image");
}

void CodeDisplay::OnEnabled() {
    Listen(_input->OnInputChanged, &CodeDisplay::Refresh);
    Refresh();
}

void CodeDisplay::Refresh() {
    const auto& keys = _input->pressedButtons();
    const auto& slots = object().children();
    // A new slot starts inactive, so that the loop below sees it as newly filled.
    while (slots.size() < keys.size()) {
        engine::Instantiate(*_slot, &object()).SetActive(false);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i >= keys.size() || !keys[i]) {
            // A slot that is already on is left alone, so only the new key pops.
            slots[i]->SetActive(false);
        } else if (!slots[i]->activeSelf()) {
            Show(*slots[i], *keys[i]);
        }
    }
}

void CodeDisplay::Show(engine::Object& slot, const CodeButton& key) {
    const engine::SpriteRef picture = key.picture();
    // The picture is shown only if its name isn't what the key carries; otherwise the character
    // is.
    const bool isPictureKey = picture && !key.Carries(picture->name());
    slot.GetComponent<engine::UiText>()->text = isPictureKey ? "" : engine::text::ToUpper(key.Character());
    auto& image = *slot.GetComponent<engine::UiImage>();
    image.sprite = picture;
    image.SetEnabled(isPictureKey);

    slot.SetActive(true);
    tween::Kill(slot.transform());
    // The pop grows from nothing, also in a reused slot left at full scale.
    slot.transform().SetLocalScale(0);
    tween::Scale(slot.transform(), 1, PopSeconds).Ease(Ease::OutBack);
}

}  // namespace game
