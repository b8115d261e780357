/*
 * Opens a dialog from a template and hands the player's answer to whoever set `onAnswered`. The
 * caller sets that callback on the reference that Open returns, and a button in the template ends
 * the dialog through Answer.
 */
#include "platform/ads/house/HouseDialog.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace platform {
namespace {

// Registers the method by name, which is how a template can refer to it.
const auto registered = engine::ComponentType<HouseDialog>("HouseDialog").Method("Answer", &HouseDialog::Answer);

}  // namespace

HouseDialog& HouseDialog::Open(const std::string& templatePath) {
    const engine::TemplateRef original = engine::CurrentWorld().assets().Load<engine::Template>(templatePath);
    // Checked on the template itself, so a faulty one leaves no object in the world.
    if (original->root().GetComponent<HouseDialog>() == nullptr) {
        throw engine::ContentError(templatePath + ": its root has no HouseDialog");
    }
    engine::Object& dialog = engine::Instantiate(*original);
    dialog.KeepAcrossScenes();
    return *dialog.GetComponent<HouseDialog>();
}

void HouseDialog::Describe(engine::Fields& fields) {
    fields.Required("title", _title);
    fields.Required("body", _body);
}

void HouseDialog::SetTexts(const std::string& title, const std::string& body) {
    _title->text = title;
    _body->text = body;
    engine::RectTransform& page = _body->rectTransform();
    // The width stays and the height only grows: a 300 by 400 page with text 650 high becomes 300
    // by 650.
    page.SetSize({page.size().x, std::max(page.size().y, _body->layout().size().y)});
}

void HouseDialog::Answer(bool accepted) {
    object().SetActive(false);
    object().Destroy();
    // Taking the callback out of the member keeps a second press from calling the listener again.
    engine::Call(std::exchange(onAnswered, nullptr), accepted);
}

}  // namespace platform
