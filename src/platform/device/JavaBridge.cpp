/*
 * Keeps one table of Java classes and one of preferences for each world. The constructor fills the
 * class table with the desktop forms, and libraries add to it later through DefineClass. Answers
 * to the game go through the main thread's queue, not straight to the scene.
 */
#include "platform/device/JavaBridge.h"

#include "engine/assets/Preferences.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/World.h"
#include "platform/device/DesktopAndroid.h"
#include "platform/device/Device.h"

namespace platform {

JavaBridge::JavaBridge() { DefineDesktopAndroid(*this); }
JavaBridge::~JavaBridge() = default;

JavaBridge& JavaBridge::Current() { return engine::PerWorld<JavaBridge>(); }

JavaObject& JavaBridge::Class(std::string_view name) const {
    const auto found = _classes.find(name);
    if (found == _classes.end()) {
        throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", name));
    }
    return *found->second;
}

JavaObject& JavaBridge::DefineClass(const std::string& name) {
    // A class that exists is kept with its methods and fields, so defining it again extends it.
    return *_classes.try_emplace(name, MakeJavaObject(name)).first->second;
}

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    engine::CurrentWorld().mainThread()->Post(
        [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
            engine::SendMessage(objectName, method, text);
        });
}

engine::Preferences& JavaBridge::SharedPreferences(const std::string& name) {
    // The name becomes a folder under "shared_prefs", so it must not lead out of there or be
    // hidden.
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string::npos) {
        throw JavaException("java.lang.IllegalArgumentException: not a name for preferences: " + name);
    }
    // Made on first use and then kept, so every caller of one name shares one store, and
    // references to it stay valid while the bridge lives.
    auto& preferences = _sharedPreferences[name];
    if (!preferences) {
        preferences = std::make_unique<engine::Preferences>(
            SharedPreferencesFolder(engine::CurrentWorld().options().dataFolder, name));
    }
    return *preferences;
}

engine::Preferences& JavaBridge::DefaultSharedPreferences() {
    return SharedPreferences(Device::Current().app().identifier + "_preferences");
}

}  // namespace platform
