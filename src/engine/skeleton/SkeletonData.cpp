/*
 * Turns a skeleton's JSON into flat lists in which bones, slots and attachments refer to each
 * other by index. A single reader takes the sections in the order bones, slots, skins, animations,
 * whatever their order in the file, because each looks up names that earlier ones have added. The
 * tables of names belong to the reader and go with it; the data keeps the indices, and names only
 * for itself, its skins and its animations.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// The names of one kind of thing, numbered in the order in which they were added.
class NameTable {
public:
    explicit NameTable(std::string_view kind) : _kind(kind) {}

    // The size is read before the insertion, so the first name gets 0 and the second 1. These
    // numbers match the positions in the data's own lists because each bone or slot adds one name
    // and one entry.
    void Add(const JsonNode& name) {
        if (!_indices.emplace(name.AsText(), _indices.size()).second) {
            name.Fail(fmt::format("there is already a {} \"{}\"", _kind, name.AsText()));
        }
    }

    [[nodiscard]] std::size_t IndexOf(const std::string& name, const JsonNode& user) const {
        const auto found = _indices.find(name);
        if (found == _indices.end()) {
            user.Fail(fmt::format("\"{}\" is not a {} listed before", name, _kind));
        }
        return found->second;
    }

    [[nodiscard]] std::size_t IndexOf(const JsonNode& name) const { return IndexOf(name.AsText(), name); }

private:
    std::string_view _kind;
    std::map<std::string, std::size_t> _indices;
};

// An absent section counts as an empty one. The list is returned by value, so a loop over it does
// not depend on the temporary optional that it came from.
std::vector<std::pair<std::string, JsonNode>> MembersOf(const std::optional<JsonNode>& object) {
    return object ? object->Members() : std::vector<std::pair<std::string, JsonNode>>();
}

JsonNode TakeRequired(Fields& fields, std::string_view name) {
    std::optional<JsonNode> member = fields.Take(name);
    fields.Check(member.has_value(), fmt::format("the field \"{}\" is missing", name));
    return *member;
}

// Leaves unknown fields to the caller, since a slot's own picture shares its object with the
// slot's other fields.
SkeletonData::Picture ReadPicture(Fields& fields) {
    AssetRef<Sprite> sprite;
    BonePlacement placement;
    fields.Required("sprite", sprite);
    placement.Describe(fields);
    return {sprite, placement.ToParent()};
}

// Starts from 0, so a clip without bones and slots has no length. With a position track that ends
// at 0.5 and a colour track that ends at 1.2, the answer is 1.2.
float LastKeyTime(const SkeletonClip& clip) {
    float time = 0;
    for (const SkeletonClip::BoneKeys& keys : clip.bones) {
        time = std::max({time, keys.position.endTime(), keys.rotation.endTime(), keys.scale.endTime()});
    }
    for (const SkeletonClip::SlotKeys& keys : clip.slots) {
        time = std::max({time, keys.color.endTime(), keys.attachment.endTime()});
    }
    return time;
}

class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : _data(data) {}

    void ReadFile(const JsonNode& root) {
        Fields fields(root);
        for (const JsonNode& bone : TakeRequired(fields, "bones").Elements()) {
            ReadBone(bone);
        }
        // Kept, because the slots are walked a second time for their set-up attachments, which may
        // name pictures that only the skins bring in.
        const std::vector<JsonNode> slots = TakeRequired(fields, "slots").Elements();
        for (const JsonNode& slot : slots) {
            ReadSlot(slot);
        }
        for (const auto& [name, skin] : MembersOf(fields.Take("skins"))) {
            // Looking the skin up by name creates it or finds it, so a "default" section in the
            // file adds to the pictures that the slots have already put there.
            ReadSkin(skin, _data.skins[name]);
        }
        CompleteSkins();
        ResolveSetupAttachments(slots);
        // Has to follow the skins: the attachment keys of a clip are looked up among the
        // attachments that these have registered.
        for (const auto& [name, animation] : MembersOf(fields.Take("animations"))) {
            _data.animations.push_back(ReadClip(name, animation));
        }
        fields("defaultMix", _data.defaultMix);
        fields.Check(_data.defaultMix >= 0, "defaultMix must not be negative");
        fields.RejectUnknown();
    }

private:
    SkeletonData::Skin& defaultSkin() { return _data.skins[std::string(SkeletonData::DefaultSkin)]; }

    void ReadBone(const JsonNode& node) {
        Fields fields(node);
        SkeletonData::Bone& bone = _data.bones.emplace_back();
        // The parent is looked up before this bone's own name is added. A bone therefore cannot be
        // its own parent, and a parent's index is lower than its child's, so one pass from front
        // to back meets parents first.
        if (const std::optional<JsonNode> parent = fields.Take("parent")) {
            bone.parent = _bones.IndexOf(*parent);
        }
        _bones.Add(TakeRequired(fields, "name"));
        bone.setup.Describe(fields);
        fields.RejectUnknown();
    }

    void ReadSlot(const JsonNode& node) {
        Fields fields(node);
        const JsonNode name = TakeRequired(fields, "name");
        _slots.Add(name);
        SkeletonData::Slot& slot = _data.slots.emplace_back();
        slot.bone = _bones.IndexOf(TakeRequired(fields, "bone"));
        fields("color", slot.setup.color);
        fields("additive", slot.additive);
        fields.Take("attachment");  // Resolved once the skins are known.
        // A sprite given on the slot itself becomes an attachment of the default skin, under the
        // slot's name. An "attachment" field on the same slot replaces this choice later, in
        // `ResolveSetupAttachments`.
        if (node.Find("sprite")) {
            slot.setup.attachment = Attach(defaultSkin(), _slots.IndexOf(name), name.AsText(), ReadPicture(fields));
        }
        fields.RejectUnknown();
    }

    void ReadSkin(const JsonNode& node, SkeletonData::Skin& skin) {
        for (const auto& [slotName, attachments] : node.Members()) {
            const std::size_t slot = _slots.IndexOf(slotName, attachments);
            for (const auto& [name, picture] : attachments.Members()) {
                Fields fields(picture);
                Attach(skin, slot, name, ReadPicture(fields));
                fields.RejectUnknown();
            }
        }
    }

    // Gives one index to a pair of slot and name, whichever skin it comes from. If slot 0 has
    // "hat" it gets 1, "hat" on slot 1 gets 2, and slot 0's "hat" in another skin gets 1 again. A
    // second picture for the same pair in the same skin replaces the first.
    std::size_t Attach(SkeletonData::Skin& skin, std::size_t slot, const std::string& name,
                       SkeletonData::Picture picture) {
        const std::size_t index = _attachments.try_emplace({slot, name}, attachmentCount()).first->second;
        // The count only grows, so this never cuts a picture off; the gaps it opens hold no sprite
        // until `CompleteSkins`.
        skin.resize(attachmentCount());
        skin[index] = std::move(picture);
        return index;
    }

    /// `SlotLook::Nothing` counts as the first.
    [[nodiscard]] std::size_t attachmentCount() const { return _attachments.size() + 1; }

    // Brings all skins to the same length, so that an attachment index stays valid when the skin
    // changes. A skin read early is shorter than the final count. The default skin must be resized
    // before the loop, since others may read from it before their turn reaches it by name.
    void CompleteSkins() {
        SkeletonData::Skin& fallback = defaultSkin();
        fallback.resize(attachmentCount());
        for (auto& [name, skin] : _data.skins) {
            skin.resize(attachmentCount());
            for (std::size_t i = 0; i < skin.size(); ++i) {
                // Where the default skin has no picture either, the entry stays without a sprite.
                // Entry 0 does so in every skin, as `Attach` hands out indices from 1.
                if (!skin[i].sprite) {
                    skin[i] = fallback[i];
                }
            }
        }
    }

    void ResolveSetupAttachments(const std::vector<JsonNode>& slots) {
        // The index fits both lists because `ReadSlot` appended one slot for each node, in this
        // order.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (const std::optional<JsonNode> name = slots[i].Find("attachment")) {
                _data.slots[i].setup.attachment = AttachmentOf(i, name->AsText(), *name);
            }
        }
    }

    // An empty name stands for showing nothing. Any other must be known for this very slot, though
    // it is enough that one skin has it.
    [[nodiscard]] std::size_t AttachmentOf(std::size_t slot, const std::string& name, const JsonNode& user) const {
        if (name.empty()) {
            return SlotLook::Nothing;
        }
        const auto found = _attachments.find({slot, name});
        if (found == _attachments.end()) {
            user.Fail(fmt::format("no skin has an attachment \"{}\" for this slot", name));
        }
        return found->second;
    }

    [[nodiscard]] SkeletonClip ReadClip(const std::string& name, const JsonNode& node) const {
        Fields fields(node);
        SkeletonClip clip;
        clip.name = name;
        for (const auto& [bone, keys] : MembersOf(fields.Take("bones"))) {
            clip.bones.push_back(ReadBoneKeys(bone, keys));
        }
        for (const auto& [slot, keys] : MembersOf(fields.Take("slots"))) {
            clip.slots.push_back(ReadSlotKeys(slot, keys));
        }
        // The last key sets the length unless the file gives one, which may be longer, to hold the
        // final pose, or shorter.
        clip.duration = LastKeyTime(clip);
        fields("duration", clip.duration);
        fields.Check(clip.duration >= 0, "the duration must not be negative");
        fields.RejectUnknown();
        return clip;
    }

    [[nodiscard]] SkeletonClip::BoneKeys ReadBoneKeys(const std::string& bone, const JsonNode& node) const {
        Fields fields(node);
        SkeletonClip::BoneKeys keys;
        keys.bone = _bones.IndexOf(bone, node);
        fields("position", keys.position);
        fields("rotation", keys.rotation);
        fields("scale", keys.scale);
        fields.RejectUnknown();
        return keys;
    }

    [[nodiscard]] SkeletonClip::SlotKeys ReadSlotKeys(const std::string& slot, const JsonNode& node) const {
        Fields fields(node);
        SkeletonClip::SlotKeys keys;
        keys.slot = _slots.IndexOf(slot, node);
        fields("color", keys.color);
        if (const std::optional<JsonNode> attachments = fields.Take("attachment")) {
            // The file's keys carry names, the clip's carry indices, so they are read as text
            // first and then converted one by one with their times and order kept.
            const auto names = Read<Keys<std::string>>(*attachments);
            for (const Keyframe<std::string>& key : names.list) {
                keys.attachment.list.push_back({key.time, AttachmentOf(keys.slot, key.value, *attachments)});
            }
        }
        fields.RejectUnknown();
        return keys;
    }

    SkeletonData& _data;
    NameTable _bones{"bone"};
    NameTable _slots{"slot"};
    std::map<std::pair<std::size_t, std::string>, std::size_t> _attachments;  ///< By slot and name.
};

}  // namespace

void BonePlacement::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

AssetRef<SkeletonData> SkeletonData::Load(Assets& assets, const std::string& path) {
    auto data = std::make_shared<SkeletonData>();
    // Two endings come off, one per `stem`: "hero.skeleton.json" becomes "hero.skeleton" and then
    // "hero".
    data->name = std::filesystem::path(path).stem().stem().string();
    SkeletonReader(*data).ReadFile(assets.ReadJson(path));
    return data;
}

// The answer points into `animations`, so it is good only while that list lives unchanged.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view wanted) const {
    const auto found = std::ranges::find(animations, wanted, &SkeletonClip::name);
    return found != animations.end() ? &*found : nullptr;
}

}  // namespace engine
