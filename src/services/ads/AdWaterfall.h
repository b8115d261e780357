#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/Engine.h"
#include "platform/ads/AdRecords.h"
#include "services/ads/AdTypes.h"

namespace platform {
class MediatedFullScreen;
}

namespace game {

/// The ad units of one format, dearest first: HIGH, MEDIUM, MAIN.
using TierUnits = std::array<std::string, 3>;

/// Keeps one ad of a mediation format loaded. It asks for each tier in turn until one fills; when none does, it starts
/// again after 2, 4 and 8 s, and then rests until it is started anew. It is a member of the component that it is given.
class AdWaterfall {
public:
    struct Rules {
        TypeAds type;  ///< `Inter` or `Reward`.
        int maxRetries;
        std::function<TierUnits()> units;

        /// Seconds of game time after which a tier that has not answered is passed over.
        std::optional<int> tierTimeout;
    };

    AdWaterfall(engine::Component& owner, Rules rules) : _owner(owner), _rules(std::move(rules)) {}

    void StartFromHigh();

    // The owner passes on the SDK's answers to a load, with the position that analytics is to be told. Each load is
    // answered once: a repeat, or an answer that no load awaits, is dropped, and then these return false.
    bool HandleLoaded(const platform::AdInfo& ad, const std::string& position);
    bool HandleLoadFailed(const platform::AdInfo& ad, const platform::AdError& error, const std::string& position);

    /// The dearest unit that is ready, of those asked for since the last start.
    [[nodiscard]] std::optional<std::string> HighestReadyUnit() const;
    [[nodiscard]] std::string CurrentUnit() const;
    [[nodiscard]] std::string TierName(const std::string& unit) const;

private:
    [[nodiscard]] platform::MediatedFullScreen& format() const;
    [[nodiscard]] std::string_view tag() const { return engine::NameOf(_rules.type); }

    void Restart();
    void LoadCurrentTier();
    void Advance();
    void HandleAllTiersFailed();
    bool TakeAnswer(const std::string& unit, std::string_view answer);
    Routine TimeOutTier(std::size_t tierIndex, int seconds);

    engine::Component& _owner;
    Rules _rules;
    std::size_t _tierIndex = 0;
    int _retryCount = 0;
    std::set<std::string> _requestedTiers;
    std::set<std::string> _awaitingAnswer;  ///< Units asked to load that have not answered yet.
    engine::WallTime _loadStartTime;
    engine::RoutineHandle _timeout;
};

}  // namespace game
