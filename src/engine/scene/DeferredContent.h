#pragma once

#include <string>

#include "engine/assets/LoadHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

/// A template file within the content folder: checked when the scene is read, loaded only when asked.
struct TemplatePath {
    std::string path;
};

/// Stands in for content that is read from a template only when it is wanted, so that its pictures take no memory
/// before then and none after it has gone. The content becomes the last child of this component's object, switched
/// on, so that it comes to life with that object; what refers into it must live within the template.
///
/// Its methods work on an object that has never been switched on, as a screen that waits to be shown is. Switched on
/// before its content is in, it puts the content in place itself as soon as that has been read.
class DeferredContent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts reading the content in the background, pictures and all; nothing once it is read or on its way.
    void Prepare();

    /// In place, or read with its pictures on the device, so that it can be put in place without a wait.
    [[nodiscard]] bool IsReady() const;

    /// Puts the content in place: at once when it is ready, else read on this thread now. Throws `ContentError`.
    void Fill();

    /// Takes the content away at the end of the frame; its pictures go once nothing else shows them.
    void Release();

    [[nodiscard]] bool IsFilled() const { return static_cast<bool>(_content); }

    // The same for every one on `root` and below it, switched on or not.
    static void PrepareAll(const Object& root);
    [[nodiscard]] static bool AllReady(const Object& root);
    static void FillAll(const Object& root);
    static void ReleaseAll(const Object& root);

private:
    void OnEnabled() override;
    Routine FillWhenReady();

    TemplatePath _file;
    LoadHandle<Template> _loading;
    Ref<Object> _content;
};

}  // namespace engine
