#pragma once

#include "core/Engine.h"

namespace game {

/// Turns its object clockwise without end. It counts real time, since ads and the consent form stop game time.
class Spin : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("degreesPerSecond", _degreesPerSecond); }

protected:
    void OnUpdate() override;

private:
    float _degreesPerSecond = 300;
};

}  // namespace game
