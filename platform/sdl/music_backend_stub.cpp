// Placeholder until the synthesizer lands: no music player.
#include "platform/sdl/music_backend.h"

std::unique_ptr<MusicBackend> makeMusicBackend(AudioMixer&) { return nullptr; }
