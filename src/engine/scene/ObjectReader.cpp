/*
 * Builds detached object trees from JSON descriptions that may include other files. Fill expands
 * the includes into layers, the most basic first, applies their plain fields in turn, then groups
 * components and children across the layers and recurses into the children. References between
 * objects are only collected on the way, so Link must run after the last Fill, when every possible
 * target exists.
 */
#include "engine/scene/ObjectReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Linker.h"

namespace engine {
namespace {

constexpr std::size_t MaxIncludeDepth = 8;

/// An object's descriptions: the included files' first, each amended by the next.
using Layers = std::vector<JsonNode>;

/// Groups the entries of the list `field` across the layers. An entry amends one of an earlier layer that has the same
/// value under `key`; otherwise it is a new one.
std::vector<Layers> MergeList(const Layers& layers, std::string_view field, std::string_view key) {
    // An entry without the key yields an empty string, which the search below never matches, so it
    // always stands as an entry of its own.
    const auto keyOf = [key](const JsonNode& entry) {
        const std::optional<JsonNode> value = entry.Find(key);
        return value ? value->AsText() : std::string();
    };
    std::vector<Layers> merged;
    for (const JsonNode& layer : layers) {
        const std::optional<JsonNode> list = layer.Find(field);
        // Only groups from earlier layers can be amended, so equal entries that are new in one
        // layer stay apart. With Sprite in the first layer and Sprite, Sound, Sound in the second,
        // the result is three groups: Sprite with two descriptions and two separate Sounds.
        const auto earlier = static_cast<std::ptrdiff_t>(merged.size());
        for (const JsonNode& entry : list ? list->Elements() : Layers{}) {
            const auto amended = std::find_if(merged.begin(), merged.begin() + earlier, [&](const Layers& each) {
                return !keyOf(entry).empty() && keyOf(each.front()) == keyOf(entry);
            });
            if (amended != merged.begin() + earlier) {
                amended->push_back(entry);
            } else {
                merged.push_back({entry});
            }
        }
    }
    return merged;
}

class Reader {
public:
    explicit Reader(Assets& assets) : _assets(assets) {}

    // The nodes carry this reader's linker, which is how references met while fields are read end
    // up in Link.
    JsonNode Open(const std::string& path) { return _assets.ReadJson(path, &_linker); }

    void Fill(Object& object, const Layers& written) {
        // The count goes on rising through the children, which catches a file whose child includes
        // that same file. Restoring it at the end keeps siblings from adding to each other's
        // count.
        const std::size_t outerDepth = _includeDepth;
        Layers layers;
        for (const JsonNode& description : written) {
            Expand(description, layers);
        }
        for (const JsonNode& layer : layers) {
            ReadOwnFields(object, layer);
        }
        for (const Layers& component : MergeList(layers, "components", "type")) {
            AddComponent(object, component);
        }
        for (const Layers& child : MergeList(layers, "children", "name")) {
            Fill(object.Adopt(std::make_unique<Object>("")), child);
        }
        _includeDepth = outerDepth;
    }

    void Link() { _linker.Resolve(); }

private:
    void Expand(const JsonNode& description, Layers& layers) {
        if (const std::optional<JsonNode> include = description.Find("include")) {
            // Eight includes may be open along one line of descent; the ninth fails, which also
            // ends a circle.
            if (++_includeDepth > MaxIncludeDepth) {
                include->Fail("files include one another too deeply, or in a circle");
            }
            Expand(OpenIncluded(*include), layers);
        }
        // Added after what it includes, so its own values are applied later and win.
        layers.push_back(description);
    }

    JsonNode OpenIncluded(const JsonNode& include) {
        const std::string path = include.AsAssetPath();
        // An error inside the included file is raised again on the include entry, with its text
        // kept.
        try {
            return Open(path);
        } catch (const ContentError& error) {
            include.Fail(error.what());
        }
    }

    static void ReadOwnFields(Object& object, const JsonNode& layer) {
        Transform& transform = object.transform();
        // The object's present values serve as defaults, so a field that this layer omits keeps
        // what an earlier layer gave it.
        bool active = object.activeSelf();
        Vec3 position = transform.localPosition();
        Vec3 scale = transform.localScale();
        float rotation = transform.localRotation();

        Fields fields(layer);
        fields("name", object.name);
        fields("tag", object.tag);
        fields("layer", object.layer);
        fields("active", active);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        // These are legal here but handled by Expand and Fill; they are taken so that
        // RejectUnknown lets them pass.
        for (const std::string_view readElsewhere : {"include", "components", "children"}) {
            fields.Take(readElsewhere);
        }
        fields.RejectUnknown();

        object.SetActive(active);
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(scale);
    }

    void AddComponent(Object& object, const Layers& layers) {
        const JsonNode type = layers.front().Get("type");
        const ComponentInfo* info = ComponentInfo::Named(type.AsText());
        if (info == nullptr) {
            type.Fail(fmt::format("there is no component \"{}\"", type.AsText()));
        }
        Component& component = object.Attach(info->make());
        bool enabled = true;
        // Must precede Describe, since each reference deferred there is stored with the current
        // referrer and searched for from it.
        _linker.SetReferrer(object);

        Fields fields(layers);
        fields.Take("type");
        fields("enabled", enabled);
        component.Describe(fields);
        fields.RejectUnknown();
        component.SetEnabled(enabled);
    }

    Assets& _assets;
    Linker _linker;
    std::size_t _includeDepth = 0;
};

}  // namespace

std::unique_ptr<Object> ReadTemplate(Assets& assets, const std::string& path) {
    Reader reader(assets);
    auto root = std::make_unique<Object>("");
    reader.Fill(*root, {reader.Open(path)});
    reader.Link();
    return root;
}

std::unique_ptr<Object> ReadScene(Assets& assets, const std::string& path) {
    Reader reader(assets);
    const JsonNode file = reader.Open(path);
    Fields fields(file);
    fields.Take("objects");
    fields.RejectUnknown();

    auto scene = std::make_unique<Object>("");
    for (const JsonNode& description : file.Get("objects").Elements()) {
        reader.Fill(scene->Adopt(std::make_unique<Object>("")), {description});
    }
    // Linking waits for all top-level objects, so one may refer to another: the search climbs to
    // their common parent and finds it there.
    reader.Link();
    return scene;
}

}  // namespace engine
