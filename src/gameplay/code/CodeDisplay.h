#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Template.h"

namespace game {

class CodeButton;
class CodeInputController;

/// Shows what has been typed as a row of small copies of the keys, so that picture keys read as well as letters. The
/// row shakes at a wrong code and hops at the right one.
class CodeDisplay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnEnabled() override;

private:
    void ShowPressedKeys();
    void AddTile(const CodeButton& key);
    void HandleCodeValidated(bool isCorrect);

    Ref<CodeInputController> _controller;
    engine::TemplateRef _tilePrefab;  ///< Copied under this object, which lays the copies out.
    std::vector<Ref<engine::Object>> _tiles;
};

}  // namespace game
