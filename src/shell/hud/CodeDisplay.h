#pragma once

#include "core/Engine.h"
#include "engine/scene/Template.h"

namespace game {

class CodeButton;
class CodeInputController;

/// Shows what has been typed in this attempt, a slot to each key: its character, or its picture if it shows another.
class CodeDisplay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnEnabled() override;

private:
    void Refresh();
    static void Show(engine::Object& slot, const CodeButton& key);

    Ref<CodeInputController> _input;
    engine::TemplateRef _slot;  ///< Holds a text and an image.
};

}  // namespace game
