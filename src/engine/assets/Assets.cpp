/*
 * Loads content files into shared assets, at once on the calling thread or in the background. The
 * cache holds weak pointers by type and path, so an asset is loaded anew once its last holder has
 * let go. Background loads queue for worker threads, which run them one at a time, while the
 * pieces that a load shares may run on several threads and are finished before it ends. Results
 * reach the waiting states through Poll or Finish. One mutex guards the cache and the work queues,
 * and it is not held while a load or a chore runs.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <atomic>

#include <SDL_thread.h>

#include "engine/base/Text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int FramesPerRepeatableLoad = 2;
// Decoding pictures is most of a load; more threads than this gain little and take cores from the game.
constexpr unsigned MostLoadingThreads = 2;

/// Gives a path to a key, or to a family of keys: "{}" stands for the same text in both.
struct CatalogEntry {
    std::string key;
    std::string path;

    void Describe(Fields& fields) {
        fields.Required("key", key);
        fields.Required("path", path);
    }

    // With key "card/{}" and path "cards/{}.json", the wanted "card/ace" has 5 fixed characters,
    // so the 3 from the hole on, "ace", give "cards/ace.json".
    [[nodiscard]] std::optional<std::string> PathFor(std::string_view wanted) const {
        const std::size_t hole = key.find("{}");
        if (hole == std::string::npos) {
            return wanted == key ? std::optional(path) : std::nullopt;
        }
        const std::size_t fixed = key.size() - 2;
        // The wanted key must be longer than the fixed text: the hole never stands for nothing,
        // and the beginning and the end cannot overlap.
        if (wanted.size() <= fixed || !wanted.starts_with(key.substr(0, hole)) ||
            !wanted.ends_with(key.substr(hole + 2))) {
            return std::nullopt;
        }
        return text::ReplaceAll(path, "{}", wanted.substr(hole, wanted.size() - fixed));
    }
};

/// Marks an asset as being loaded by this thread, so that one which names itself is an error and not a crash. The type
/// counts too: a sprite loads the texture of the same path.
class LoadInProgress {
public:
    using Key = std::pair<std::type_index, std::string>;

    explicit LoadInProgress(const Key& key) {
        if (std::find(Keys().begin(), Keys().end(), key) != Keys().end()) {
            throw ContentError(fmt::format("{}: the file names itself, directly or through others", key.second));
        }
        Keys().push_back(key);
    }
    // Loads nest on a thread, so the last key is the one that this object added.
    ~LoadInProgress() { Keys().pop_back(); }
    LoadInProgress(const LoadInProgress&) = delete;
    LoadInProgress& operator=(const LoadInProgress&) = delete;

private:
    static std::vector<Key>& Keys() {
        // One list for each thread: the same asset being loaded on another thread is no cycle.
        thread_local std::vector<Key> keys;
        return keys;
    }
};

bool Exists(const fs::path& file) {
    // With an error code, a file that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    return fs::is_regular_file(file, error);
}

unsigned LoadingThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // The count of cores may be 0 when it is unknown, which gives one thread; 4 cores give 3, cut
    // to 2.
    return std::clamp(cores > 1 ? cores - 1 : 1, 1U, MostLoadingThreads);
}

}  // namespace

/// A piece of a load that any loading thread may do: whoever claims it first runs it, and the others wait for it.
struct Assets::Chore {
    explicit Chore(std::function<void()> job) : work(std::move(job)), finished(done.get_future()) {}

    void RunUnlessClaimed() {
        // The exchange lets exactly one thread through, so the work runs once and the promise is
        // set once. What the work throws is kept for the thread that takes the result.
        if (claimed.exchange(true)) {
            return;
        }
        try {
            work();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    }

    std::function<void()> work;
    std::atomic<bool> claimed = false;
    std::promise<void> done;
    std::future<void> finished;
};

Assets::Assets(ContentFolders folders, bool repeatable) : _folders(std::move(folders)), _repeatable(repeatable) {}

Assets::~Assets() { StopLoading(); }

Assets::Outcome Assets::LoadOnce(std::type_index type, const std::string& path, const std::function<Outcome()>& load) {
    const std::pair key(type, path);
    {
        const std::scoped_lock lock(_mutex);
        if (Outcome loaded = _loaded[key].lock()) {
            return loaded;
        }
    }
    // The lock is released by now, because loading may come back here for the assets that this one
    // names, and the mutex cannot be locked twice by one thread.
    const LoadInProgress inProgress(key);
    Outcome loaded;
    Gather([&] { loaded = load(); });

    const std::scoped_lock lock(_mutex);
    // Another thread may have loaded the same asset meanwhile. The one stored first wins, so that
    // both callers share it.
    if (Outcome byOtherThread = _loaded[key].lock()) {
        return byOtherThread;
    }
    _loaded[key] = loaded;
    return loaded;
}

std::string Assets::PathOfKey(const std::string& key) {
    const std::string catalog = "config/catalog.json";
    if (Exists(SourceFile(catalog))) {
        for (const CatalogEntry& entry : Read<std::vector<CatalogEntry>>(ReadJson(catalog))) {
            // The first entry that matches wins, so the order of the catalogue matters.
            if (std::optional<std::string> path = entry.PathFor(key)) {
                return *path;
            }
        }
    }
    return key;
}

JsonNode Assets::ReadJson(const std::string& path, Linker* linker) {
    return JsonNode::Parse(ReadFile(SourceFile(path), path), path, this, linker);
}

fs::path Assets::SourceFile(const std::string& path) const {
    // Normalised first, so that "a/../../b" becomes "../b" and is refused, while "a/../b" stays
    // within the folder.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw ContentError(fmt::format("\"{}\" is not a path within the content folder", path));
    }
    return _folders.source / relative;
}

fs::path Assets::BakedFile(const std::string& path, std::string_view extension) const {
    const fs::path source = SourceFile(path);
    // A file beside the source goes before the baked folder, and then the source itself need not
    // exist.
    if (fs::path beside = fs::path(source).replace_extension(extension); Exists(beside)) {
        return beside;
    }
    // The source must exist too: the baked folder keeps what was made from files that have since been removed.
    if (!Exists(source)) {
        throw ContentError(fmt::format("{}: no such file", path));
    }
    fs::path baked = (_folders.baked / path).replace_extension(extension);
    if (!Exists(baked)) {
        throw ContentError(fmt::format("{}: not baked to {} yet; build the game again", path, extension));
    }
    return baked;
}

std::shared_ptr<LoadState> Assets::Enqueue(std::function<Outcome()> load) {
    auto state = std::make_shared<LoadState>();
    std::packaged_task<Outcome()> job([this, load = std::move(load)] {
        Outcome loaded;
        Gather([&] { loaded = load(); });
        return loaded;
    });
    const std::scoped_lock lock(_mutex);
    // After the stop nothing is queued, and the returned state stays unfinished.
    if (!_stopping) {
        _pending.push_back({state, job.get_future()});
        _jobs.push_back(std::move(job));
        StartWorkers();
        _wake.notify_one();
    }
    return state;
}

void Assets::Gather(const std::function<void()>& load) {
    Chores*& shared = SharedByThisLoad();
    // A load within a load adds its chores to the outer list, and the outermost call waits for
    // them all.
    if (shared != nullptr) {
        load();
        return;
    }
    Chores chores;
    shared = &chores;
    std::exception_ptr failure;
    try {
        load();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the chores run and on failure too, since it points to a local list that ends
    // with this call. A chore that shares work from here on runs it at once.
    shared = nullptr;
    // What no loading thread has begun yet is done here rather than waited for.
    for (const std::shared_ptr<Chore>& chore : chores) {
        chore->RunUnlessClaimed();
    }
    // Every chore is waited for, even after a failure, so none is still running when this returns.
    // The first failure is the one thrown.
    for (const std::shared_ptr<Chore>& chore : chores) {
        try {
            chore->finished.get();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Assets::Share(std::function<void()> chore) {
    Chores* shared = SharedByThisLoad();
    if (shared == nullptr) {
        chore();
        return;
    }
    auto made = std::make_shared<Chore>(std::move(chore));
    shared->push_back(made);
    const std::scoped_lock lock(_mutex);
    // When stopping, the chore stays in the load's own list, and Gather runs it on this thread.
    if (!_stopping) {
        _chores.push_back(std::move(made));
        StartWorkers();
        _wake.notify_one();
    }
}

Assets::Chores*& Assets::SharedByThisLoad() {
    thread_local Chores* shared = nullptr;
    return shared;
}

void Assets::Poll() {
    for (Pending& pending : _pending) {
        ++pending.polls;
    }
    // Loads are published in the order they were queued: one that is not due holds back those
    // behind it.
    while (!_pending.empty() && IsDue(_pending.front())) {
        Pending pending = std::move(_pending.front());
        _pending.pop_front();
        Publish(pending);
    }
}

void Assets::HoldLoads(bool held) {
    {
        const std::scoped_lock lock(_mutex);
        _loadsHeld = held;
    }
    _wake.notify_all();
}

void Assets::Finish(const std::shared_ptr<LoadState>& state) {
    // A state that has already been published is no longer in the list, and then nothing happens.
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [&](const Pending& pending) { return pending.state.lock() == state; });
    if (found != _pending.end()) {
        Pending pending = std::move(*found);
        _pending.erase(found);
        Publish(pending);
    }
}

void Assets::Publish(Pending& pending) {
    LoadState finished{.done = true, .result = {}, .error = {}};
    try {
        // Waits if the load has not ended. A failure becomes the state's error text here instead
        // of leaving the frame's update.
        finished.result = pending.outcome.get();
    } catch (const std::exception& error) {
        finished.error = error.what();
    }
    // When nobody holds the state any more, the result is dropped.
    if (const auto state = pending.state.lock()) {
        *state = std::move(finished);
    }
}

bool Assets::IsDue(const Pending& pending) const {
    if (_repeatable) {
        // Counts polls, not time: the load is due at its second poll, and publishing it waits for
        // the thread if necessary.
        return pending.polls >= FramesPerRepeatableLoad;
    }
    return pending.outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           (!backlog || backlog->IsEmpty());
}

void Assets::StopLoading() {
    {
        const std::scoped_lock lock(_mutex);
        // Never reset, so this object loads nothing in the background afterwards. The lock must be
        // released before the join, because the workers need it to see the flag.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
        worker.join();
    }
    _workers.clear();
    _jobs.clear();
    _chores.clear();
    _pending.clear();
}

void Assets::StartWorkers() {
    // The callers hold the mutex. Threads begin with the first work, so loading only in the
    // foreground without shared chores starts none.
    if (_workers.empty()) {
        for (unsigned count = LoadingThreads(); count > 0; --count) {
            _workers.emplace_back(&Assets::Work, this);
        }
    }
}

void Assets::Work() {
    // SDL keeps an error text for each thread that has met one, and frees it by itself only on its own threads.
    struct ForgetSdlErrors {
        ForgetSdlErrors() = default;
        ForgetSdlErrors(const ForgetSdlErrors&) = delete;
        ForgetSdlErrors& operator=(const ForgetSdlErrors&) = delete;
        ~ForgetSdlErrors() { SDL_TLSCleanup(); }
    } const forget;
    while (true) {
        std::shared_ptr<Chore> chore;
        std::packaged_task<Outcome()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] {
                // A chore may be taken while a load runs or while loads are held; a new load must
                // wait for both to end.
                return _stopping || !_chores.empty() || (!_jobs.empty() && !_loadRunning && !_loadsHeld);
            });
            if (_stopping) {
                return;
            }
            // Chores go first, as the load in progress waits for them. Without one, the wait above
            // has ensured that there is a job.
            if (!_chores.empty()) {
                chore = std::move(_chores.front());
                _chores.pop_front();
            } else {
                job = std::move(_jobs.front());
                _jobs.pop_front();
                _loadRunning = true;
            }
        }
        if (chore) {
            chore->RunUnlessClaimed();
            continue;
        }
        // The task keeps an exception in its future, so a failed load does not end the thread.
        job();
        {
            const std::scoped_lock lock(_mutex);
            _loadRunning = false;
        }
        // Other workers may have slept because a load was running, so they must look at the queue
        // again.
        _wake.notify_all();
    }
}

}  // namespace engine
