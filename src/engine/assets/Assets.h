#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/LoadHandle.h"

namespace engine {

/// A loaded asset, shared by all who use it; none when empty.
template <class T>
using AssetRef = std::shared_ptr<const T>;

struct ContentFolders {
    std::filesystem::path source;  ///< JSON, and the SVG and ABC that the build bakes.
    std::filesystem::path baked;   ///< PNG and Ogg under the same paths. An installed game has one folder for both.
};

/// Work that loads leave for the main thread, which spreads it over frames.
class LoadBacklog {
public:
    virtual ~LoadBacklog() = default;
    [[nodiscard]] virtual bool IsEmpty() const = 0;
};

/// Loads assets by their path from the content folder, each once for as long as somebody holds it. A type is an asset
/// when it has `static AssetRef<T> Load(Assets&, const std::string& path)`, or else `Describe`, which makes it a JSON
/// file. Loading also runs on the loading threads, so it must not touch the world.
class Assets {
public:
    /// With `repeatable`, a background load finishes on a fixed frame instead of when the thread gets to it.
    Assets(ContentFolders folders, bool repeatable);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// Loads now, with all that the asset names. Throws `ContentError`.
    template <class T>
    AssetRef<T> Load(const std::string& path) {
        return std::static_pointer_cast<const T>(LoadOnce(typeid(T), path, [&]() -> std::shared_ptr<const void> {
            if constexpr (requires { T::Load(*this, path); }) {
                return T::Load(*this, path);
            } else {
                auto record = std::make_shared<T>();
                Read(ReadJson(path), *record);
                return record;
            }
        }));
    }

    /// Loads the asset that the catalogue lists under `key` in the background.
    template <class T>
    LoadHandle<T> LoadAsync(std::string key) {
        return LoadHandle<T>(Enqueue([this, key = std::move(key)] { return Load<T>(PathOfKey(key)); }));
    }

    /// Runs `load` on a loading thread, one load after another; a `ContentError` becomes the state's error.
    std::shared_ptr<LoadState> Enqueue(std::function<std::shared_ptr<const void>()> load);

    /// Runs `load` as one load: whatever it shares is done, and its `ContentError` thrown here, before this returns.
    void Gather(const std::function<void()>& load);

    /// Within a load, hands `chore` to the loading threads, beside the load, which waits for it at its end. Outside a
    /// load, runs it at once. The chore must not load anything itself.
    void Share(std::function<void()> chore);

    /// The path that config/catalog.json gives for a key; a key that it does not list is itself a path.
    std::string PathOfKey(const std::string& key);

    JsonNode ReadJson(const std::string& path, Linker* linker = nullptr);

    /// The file of an asset that is not baked. Throws for a path that leaves the content folder.
    [[nodiscard]] std::filesystem::path SourceFile(const std::string& path) const;

    /// What the build made of `path`, as in ("a.svg", ".png"). Throws when there is none.
    [[nodiscard]] std::filesystem::path BakedFile(const std::string& path, std::string_view extension) const;

    [[nodiscard]] const ContentFolders& folders() const { return _folders; }

    /// When there is one, a background load is not done before it is empty. Set it before anything is loaded.
    std::shared_ptr<LoadBacklog> backlog;

    /// Once a frame: publishes the loads that have finished.
    void Poll();

    /// While held, background loads wait to begin; what they would share with the loading threads still goes there.
    void HoldLoads(bool held);

    /// Waits for that background load, out of its turn if need be, and publishes it.
    void Finish(const std::shared_ptr<LoadState>& state);

    /// Waits for the load in progress and drops the others.
    void StopLoading();

private:
    using Outcome = std::shared_ptr<const void>;
    struct Chore;
    using Chores = std::vector<std::shared_ptr<Chore>>;

    struct Pending {
        std::weak_ptr<LoadState> state;
        std::future<Outcome> outcome;
        int polls = 0;
    };

    Outcome LoadOnce(std::type_index type, const std::string& path, const std::function<Outcome()>& load);
    bool IsDue(const Pending& pending) const;
    static void Publish(Pending& pending);
    void StartWorkers();
    void Work();
    /// What the load that runs on this thread has shared; none outside a load.
    static Chores*& SharedByThisLoad();

    ContentFolders _folders;
    bool _repeatable;
    std::deque<Pending> _pending;

    std::mutex _mutex;  // Guards what follows.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> _loaded;
    std::deque<std::packaged_task<Outcome()>> _jobs;
    std::deque<std::shared_ptr<Chore>> _chores;
    bool _loadRunning = false;  ///< Loads go one at a time; chores go beside them.
    bool _loadsHeld = false;
    bool _stopping = false;
    std::condition_variable _wake;
    std::vector<std::thread> _workers;
};

template <class T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(const JsonNode& node, AssetRef<T>& asset) {
        if (node.IsNull()) {
            asset = nullptr;
            return;
        }
        Assets& assets = node.assets();
        const std::string path = node.AsAssetPath();
        try {
            asset = assets.Load<T>(path);
        } catch (const ContentError& error) {
            node.Fail(error.what());
        }
    }
};

}  // namespace engine
