#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// The machine's sound device, through SDL2_mixer. None, after one warning, when there is no device. The host
/// provides it to the world as its `AudioOutput`.
std::shared_ptr<AudioOutput> OpenMixerOutput();

}  // namespace engine
