#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "core/Engine.h"

namespace game {

/// An asset that is loaded when it is first asked for, and then kept. `path` is a key of the content catalogue.
template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : _path(std::move(path)) {}

    /// None while there is no such file, or with an error while the file is faulty; the next call tries again.
    const engine::AssetRef<T>& Value() {
        if (!_asset) {
            Load();
        }
        return _asset;
    }

private:
    void Load() {
        engine::Assets& assets = engine::CurrentWorld().assets();
        try {
            if (const std::string file = assets.PathOfKey(_path); std::filesystem::exists(assets.SourceFile(file))) {
                _asset = assets.Load<T>(file);
            }
        } catch (const engine::ContentError& error) {
            Log::Error("{}", error.what());
        }
    }

    std::string _path;
    engine::AssetRef<T> _asset;
};

}  // namespace game
