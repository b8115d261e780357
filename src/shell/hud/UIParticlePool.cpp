/*
 * Keeps a fixed set of copies of one effect, made at creation, and moves them between a free and a
 * playing list. `Play` takes the front of the free list; `OnUpdate` returns a copy to the back
 * once its time is up or its particles are gone.
 */
#include "shell/hud/UIParticlePool.h"

#include "core/events/SoleInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<UIParticlePool>("UIParticlePool");

}  // namespace

UIParticlePool* UIParticlePool::Instance() { return SoleInstance<UIParticlePool>::Get(); }

void UIParticlePool::Describe(engine::Fields& fields) {
    fields("prefab", _prefab);
    fields("poolSize", _poolSize);
    // `OnCreated` dereferences this component on each copy without a check of its own.
    fields.Check(!_prefab || _prefab->root().GetComponent<engine::ParticleEmitter>() != nullptr,
                 "the prefab has no ParticleEmitter");
}

void UIParticlePool::Play(const engine::RectTransform* source) {
    if (_free.empty()) {
        Log::Warning("[UIParticlePool] Pool cạn — tăng _poolSize.");
    }
    Play(source, nullptr);
}

void UIParticlePool::Play(const engine::RectTransform* source, const engine::Camera* /*uiCamera*/) {
    if (_free.empty()) {
        return;
    }
    engine::ParticleEmitter& effect = *_free.front();
    _free.erase(_free.begin());
    effect.object().SetActive(true);
    if (source != nullptr) {
        effect.transform().SetPosition(Vec2(source->transform().position()));
    }
    effect.Play();
    // Started at time 10 with a play time of 1.5, a copy is due back at 11.5 at the latest.
    _active.push_back({effect, Time().time() + effect.PlayTime()});
}

void UIParticlePool::OnCreated() {
    UiElement::OnCreated();
    // A second pool makes no copies, so its own `Play` finds nothing free.
    if (!SoleInstance<UIParticlePool>::Claim(*this)) {
        return;
    }
    if (!_prefab) {
        Log::Error("[UIParticlePool] Thiếu prefab!");
        return;
    }
    for (int i = 0; i < _poolSize; ++i) {
        TakeBack(*engine::Instantiate(*_prefab, &object()).GetComponent<engine::ParticleEmitter>());
    }
}

void UIParticlePool::OnUpdate() {
    // Runs backwards, because erasing an entry shifts only those behind it, which were already
    // visited.
    for (std::size_t i = _active.size(); i-- > 0;) {
        if (Time().time() >= _active[i].expiry || !_active[i].effect->IsAlive()) {
            TakeBack(*_active[i].effect);
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void UIParticlePool::TakeBack(engine::ParticleEmitter& effect) {
    effect.object().SetActive(false);  // Which stops and clears it.
    _free.emplace_back(effect);
}

}  // namespace game
