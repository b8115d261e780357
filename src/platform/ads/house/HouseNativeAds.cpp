/*
 * Imitates a Java library of native ads by defining its classes and methods on the bridge. A table
 * gives each class its format and method names, and MakeObject binds those names to a NativeAd,
 * which drives one slot. Results travel back as messages to the listener named in the latest load
 * or show. The setup method has to be called first, because the slot does not exist before it.
 */
#include "platform/ads/house/HouseNativeAds.h"

#include "engine/base/Text.h"
#include "engine/scene/ComponentType.h"
#include "platform/ads/house/HouseSlot.h"
#include "platform/device/JavaBridge.h"

namespace platform {
namespace {

constexpr float MillisecondsPerSecond = 1000;
constexpr float UsualReloadSeconds = 30;

using Choices = std::array<std::pair<std::string_view, float>, 3>;

// The number gives the side by its sign, with 0 for the middle. The first entry is also the
// fallback in Choose, so the order matters.
constexpr Choices ActionSides{{{"CENTER", 0}, {"LEFT", -1}, {"RIGHT", 1}}};

/// Even the smallest stays large enough to hit.
constexpr Choices CloseScales{{{"NORMAL", 1}, {"TINY", 0.9F}, {"LARGE", 1.25F}}};

/// A name that is not among the choices means the first.
float Choose(const Choices& choices, std::string_view name) {
    const auto isNamed = [name](const auto& choice) { return engine::text::EqualsIgnoreCase(choice.first, name); };
    const auto* found = std::ranges::find_if(choices, isNamed);
    return (found != choices.end() ? *found : choices.front()).second;
}

/// What stands behind one Java object.
class NativeAd {
public:
    NativeAd(HouseAds& house, AdFormat format) : _house(house), _format(format) {}

    // Calling it again replaces the slot, and the layout and refresh set on the old one go with
    // it.
    void SetUp(const std::string& keys) {
        HouseSlot::Handlers& on = _slot.emplace(_house, _format, keys).on;
        on.loaded = [this] { Send("onLoadSuccess"); };
        on.loadFailed = [this](const AdError& /*error*/) { Send("onLoadFail"); };
        on.paid = [this](double revenue) {
            // The message holds the amount in micros and the currency, with a bar between them.
            Send("OnAdPaidEvent", fmt::format("{}|USD", std::llround(revenue * MicrosPerUnit)));
        };
        on.closed = [this] { Send("onAdClosed"); };
        on.minimized = [this] { Send("onMinimize"); };
        // Only this format is shown through ShowFullScreen; the others just mark their slot as
        // wanted.
        if (_format == AdFormat::NativeFull) {
            on.showFailed = [this](const AdError& /*error*/) { Send("onAdShowFailed"); };
        }
    }

    // Every access goes through this check, so even asking whether an ad is loaded throws before
    // the setup.
    HouseSlot& slot() {
        if (!_slot) {
            throw JavaException("java.lang.IllegalStateException: setupNativeKey has not been called");
        }
        return *_slot;
    }

    /// A collapsible banner shows what it loads without being asked. It comes folded into the strip that the game
    /// keeps clear, and covers the scene only once the player opens it.
    void Load(const std::string& listener) {
        _listener = listener;
        slot().Load();
        if (_format == AdFormat::NativeCollapse) {
            slot().SetWanted(true);
        }
        // Goes through the bridge and not through Send, because this still runs within the game's
        // own call and not in a turn of the slot.
        JavaBridge::SendMessage(listener, "onAdLoading");
    }

    void Show(const std::string& listener) {
        _listener = listener;
        if (_format == AdFormat::NativeFull) {
            slot().ShowFullScreen();
        } else {
            slot().SetWanted(true);
        }
    }

    void SetAutoReload(bool on) {
        _autoReload = on;
        // An interval of 0 turns the refresh off, while `_reloadSeconds` is kept for the next time
        // it is turned on.
        slot().SetRefresh(on ? _reloadSeconds : 0);
    }

    /// A text that is no positive number changes nothing.
    void SetTimeReload(const std::string& milliseconds) {
        // "45000" gives 45 seconds, while "0", "-5" and "abc" leave the interval as it was.
        if (const auto parsed = engine::text::Parse<int>(engine::text::Trim(milliseconds)); parsed && *parsed > 0) {
            _reloadSeconds = static_cast<float>(*parsed) / MillisecondsPerSecond;
            // Passes the new interval on to the slot if reloading is on; if it is off, the slot is
            // given 0 again and the interval waits.
            SetAutoReload(_autoReload);
        }
    }

private:
    /// A slot answers in a turn of its own already, so the message need not wait for another.
    void Send(std::string_view method, const std::string& text = {}) const {
        engine::SendMessage(_listener, method, text);
    }

    HouseAds& _house;
    AdFormat _format;
    std::optional<HouseSlot> _slot;
    std::string _listener;
    bool _autoReload = false;
    float _reloadSeconds = UsualReloadSeconds;
};

using NativeRef = std::shared_ptr<NativeAd>;

// Changes the layout of the current slot, so it has to follow the setup. An unknown position puts
// the action in the centre.
void DefineControlParams(JavaObject& object, const NativeRef& ad) {
    object.Define("setControlParams", [ad](bool picture, bool icon, bool text, const std::string& ctaPosition) {
        AdLayout& layout = ad->slot().layout;
        layout.pictureClicks = picture;
        layout.iconClicks = icon;
        layout.textClicks = text;
        layout.actionSide = Choose(ActionSides, ctaPosition);
    });
}

// Hiding discards the slot's ad, whereas making it inactive only withdraws the wish to show it,
// which activating restores.
void DefineBannerMethods(JavaObject& object, const NativeRef& ad) {
    object.Define("setAutoReload", [ad](bool on) { ad->SetAutoReload(on); })
        .Define("setTimeReload", [ad](const std::string& milliseconds) { ad->SetTimeReload(milliseconds); })
        .Define("hideNativeBanner", [ad] { ad->slot().Discard(); })
        .Define("inactiveNativeBanner", [ad] { ad->slot().SetWanted(false); })
        .Define("activeNativeBanner", [ad] { ad->slot().SetWanted(true); });
}

void DefineCollapseMethods(JavaObject& object, const NativeRef& ad) {
    DefineControlParams(object, ad);
    object.Define("hideNativeCollapse", [ad] { ad->slot().Discard(); });
}

void DefineFullScreenMethods(JavaObject& object, const NativeRef& ad) {
    DefineControlParams(object, ad);
    object.Define("setCloseButtonSize",
                  [ad](const std::string& size) { ad->slot().layout.closeScale = Choose(CloseScales, size); });
}

// One row per Java class. The three share their behaviour for setup, load, query and show but name
// the methods differently; `defineOwnMethods` adds what only that class has.
struct LibraryClass {
    const char* name;
    AdFormat format;
    const char* load;
    const char* isLoaded;
    const char* show;
    void (*defineOwnMethods)(JavaObject&, const NativeRef&);
};

constexpr std::array<LibraryClass, 3> LibraryClasses{{
    {"com.velmora.sorrelkit.nativead.KilnNativeBanner", AdFormat::NativeBanner, "loadNativeBanner",
     "isNativeBannerLoaded", "showNativeBanner", &DefineBannerMethods},
    {"com.velmora.sorrelkit.nativead.KilnNativeCollapse", AdFormat::NativeCollapse, "loadCollapse",
     "isNativeCollapseLoaded", "showCollapse", &DefineCollapseMethods},
    {"com.velmora.sorrelkit.nativead.KilnNativeFullScreen", AdFormat::NativeFull, "loadNativeFull",
     "isNativeFullLoaded", "showNativeFull", &DefineFullScreenMethods},
}};

JavaRef MakeObject(const LibraryClass& type, HouseAds& house) {
    // The method closures share ownership of the ad, so it lives as long as the Java object keeps
    // any of them. Each construction gets an ad of its own.
    const auto ad = std::make_shared<NativeAd>(house, type.format);
    JavaRef object = MakeJavaObject(type.name);
    object->Define("setupNativeKey", [ad](const JavaRef& /*activity*/, const std::string& keys) { ad->SetUp(keys); })
        .Define(type.load, [ad](const std::string& listener) { ad->Load(listener); })
        .Define(type.isLoaded, [ad] { return ad->slot().IsLoaded(); })
        .Define(type.show, [ad](const std::string& listener) { ad->Show(listener); });
    type.defineOwnMethods(*object, ad);
    return object;
}

}  // namespace

void DefineHouseNativeAds(JavaBridge& bridge, HouseAds& house) {
    for (const LibraryClass& type : LibraryClasses) {
        // The closure keeps references: the table has static storage, but the house must outlive
        // every use of these constructors.
        bridge.DefineClass(type.name).Define(JavaBridge::Constructor,
                                             [&type, &house] { return MakeObject(type, house); });
    }
}

}  // namespace platform
