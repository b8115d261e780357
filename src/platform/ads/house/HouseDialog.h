#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace platform {

/// The root of a screen that an SDK lays over the game until the player answers it: the consent form, the mediation
/// debugger, the ad inspector.
class HouseDialog : public engine::Component {
public:
    /// Throws `ContentError`.
    static HouseDialog& Open(const std::string& templatePath);

    std::function<void(bool accepted)> onAnswered;

    void Describe(engine::Fields& fields) override;

    /// The body's rectangle grows to hold its text, so that it can scroll.
    void SetTexts(const std::string& title, const std::string& body);

    /// What the template's buttons call.
    void Answer(bool accepted);

private:
    engine::Ref<engine::UiText> _title;
    engine::Ref<engine::UiText> _body;
};

}  // namespace platform
