/*
 * Finds the element's rectangle on first use, adds a stretched one where the object has none, and
 * remembers it for later calls.
 */
#include "engine/ui/UiElement.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UiElement::rectTransform() const {
    if (!_rectTransform) {
        _rectTransform = object().GetComponent<RectTransform>();
    }
    if (!_rectTransform) {
        _rectTransform = object().AddComponent<RectTransform>(Anchor::Stretch);
    }
    return *_rectTransform;
}

void UiElement::OnCreated() { static_cast<void>(rectTransform()); }

}  // namespace engine
