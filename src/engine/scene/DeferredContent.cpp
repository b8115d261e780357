/*
 * Reads a template in the background and puts a copy below its own object when wanted. `_loading`
 * and `_content` are the whole state: Prepare sets the first, Fill turns it into the second, and
 * Release clears both so that Prepare can begin again. Callers may drive these steps, or OnEnabled
 * starts a routine that does.
 */
#include "engine/scene/DeferredContent.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const auto registered = ComponentType<DeferredContent>("DeferredContent");

}  // namespace

template <>
struct Codec<TemplatePath> {
    static void Read(const JsonNode& node, TemplatePath& value) {
        value.path = node.AsAssetPath();
        std::error_code error;
        // With an error code passed, a path that cannot be examined gives false instead of
        // throwing, and so ends in Fail too.
        if (!std::filesystem::is_regular_file(node.assets().SourceFile(value.path), error)) {
            node.Fail(fmt::format("{}: no such file", value.path));
        }
    }
};

void DeferredContent::Describe(Fields& fields) { fields.Required("content", _file); }

void DeferredContent::Prepare() {
    if (!_content && !_loading.IsValid()) {
        _loading = CurrentWorld().assets().LoadAsync<Template>(_file.path);
    }
}

// A load that ended in an error is done as well, so a waiting routine gets on to Fill, which
// throws the error.
bool DeferredContent::IsReady() const { return _content || (_loading.IsValid() && _loading.IsDone()); }

void DeferredContent::Fill() {
    if (_content) {
        return;
    }
    // There is no result if the load failed, is still under way or was never begun. Only the first
    // throws; the others read the file here.
    TemplateRef content = _loading.result();
    if (!content) {
        if (_loading.IsDone() && !_loading.error().empty()) {
            throw ContentError(_loading.error());
        }
        Log::Info("{} is wanted before it was read ahead; reading it now", _file.path);
        content = CurrentWorld().assets().Load<Template>(_file.path);
    }
    Object& made = Instantiate(*content, &object());
    made.SetActive(true);
    _content = made;
    _loading.Release();  // The copy holds its own pictures.
}

void DeferredContent::OnEnabled() {
    if (!_content) {
        Prepare();
        // Flipping the component's own switch may leave two of these waiting; the second Fill
        // finds the content in place and returns.
        StartRoutine(FillWhenReady());
    }
}

Routine DeferredContent::FillWhenReady() {
    const auto ready = [this] { return IsReady(); };
    co_await Until(ready);
    Fill();
}

void DeferredContent::Release() {
    _loading.Release();
    if (Object* content = _content.get()) {
        content->Destroy();
    }
    // Cleared at once, though the object itself goes later, so Prepare or Fill may bring in a new
    // copy within the same frame.
    _content = {};
}

void DeferredContent::PrepareAll(const Object& root) {
    for (DeferredContent* deferred : root.GetComponentsInChildren<DeferredContent>(Among::All)) {
        deferred->Prepare();
    }
}

bool DeferredContent::AllReady(const Object& root) {
    const std::vector<DeferredContent*> all = root.GetComponentsInChildren<DeferredContent>(Among::All);
    // True as well when there are none.
    return std::ranges::all_of(all, [](const DeferredContent* deferred) { return deferred->IsReady(); });
}

void DeferredContent::FillAll(const Object& root) {
    // The list is complete before the first Fill, so one that arrives inside filled content is not
    // filled by this call. An error leaves those after it unfilled.
    for (DeferredContent* deferred : root.GetComponentsInChildren<DeferredContent>(Among::All)) {
        deferred->Fill();
    }
}

void DeferredContent::ReleaseAll(const Object& root) {
    for (DeferredContent* deferred : root.GetComponentsInChildren<DeferredContent>(Among::All)) {
        deferred->Release();
    }
}

}  // namespace engine
