#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "gameplay/code/CodeButton.h"

namespace game {

/// The nine keys of a bottom bar: made once, and set up again for each level.
class CodeButtonPool : public engine::Component {
public:
    using Buttons = std::vector<Ref<CodeButton>>;
    using Sprites = std::vector<engine::SpriteRef>;
    using Clips = std::vector<engine::AudioClipRef>;

    /// The pool of the HUD's live bar; null without one.
    static CodeButtonPool* Live();

    /// Its keys; none without it.
    static const Buttons& LiveButtons();

    void Describe(engine::Fields& fields) override;

    /// Takes exactly one character to a key; `sprites` and `clips` may be shorter. Only this form gives the marketing
    /// build its own pictures.
    const Buttons& SpawnButtons(const std::vector<std::string>& characters, const Sprites& sprites, const Clips& clips,
                                const CodeButton::ClickCallback& clickCallback);
    const Buttons& SpawnButtons(const std::vector<std::string>& characters, const Sprites& sprites,
                                const CodeButton::ClickCallback& clickCallback);
    const Buttons& SpawnButtons(const std::vector<std::string>& characters,
                                const CodeButton::ClickCallback& clickCallback);

    void ReturnAll();
    void HideAllSlots();

    /// Fades in every key that is switched on.
    void RestoreAll();

    /// The keys of the current level, in slot order.
    [[nodiscard]] const Buttons& GetActiveButtons() const { return _activeButtons; }

    // The first key that carries the character, or null. An unused one has not faded out.
    [[nodiscard]] CodeButton* FindButton(std::string_view character) const;
    [[nodiscard]] CodeButton* FindUnusedButton(std::string_view character) const;

protected:
    void OnCreated() override;

private:
    const Buttons& SetUpSlots(const std::vector<std::string>& characters, const Sprites& sprites, const Clips& clips,
                              const CodeButton::ClickCallback& clickCallback);

    engine::TemplateRef _prefab;
    Ref<engine::Object> _gridContainer;
    int _poolSize = 9;

    Buttons _slots;
    Buttons _activeButtons;
};

}  // namespace game
