// Process CPU time per second of audio of the game's mixer through SDL's device code, beside
// SDL2_mixer doing the same in the same run: one looping music and one looping effect on 14
// channels, both written by SDL's disk driver as fast as it goes.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/gls/GlsLibrary.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kMusic = "bgm/m_lot.ogg";
constexpr const char* kEffect = "se/digger.ogg";
constexpr int kEffectChannels = 14;
constexpr double kBytesPerAudioSecond = 44100.0 * 2 * 2;
// Wall time of one measured stretch, after a settling stretch of the same length.
constexpr auto kStretch = std::chrono::milliseconds(250);

std::string Asset(const char* name) { return std::string(GRAVELORN_SOURCE_DIR) + "/assets/" + name; }

std::string OutputFile() {
  return (std::filesystem::temp_directory_path() / ("gravelorn_mixer_bench_" + std::to_string(getpid()) + ".raw"))
      .string();
}

// The disk driver writes to our file with no pacing delay.
void UseDiskDriver() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", OutputFile().c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double OutputBytes() {
  struct stat s {};
  return stat(OutputFile().c_str(), &s) == 0 ? static_cast<double>(s.st_size) : 0.0;
}

// CPU seconds and seconds of audio written over one stretch of whatever is playing now.
struct Sample {
  double cpu = 0;
  double audio = 0;
};

Sample MeasureStretch() {
  std::this_thread::sleep_for(kStretch);  // settles caches, decoders and the device
  const double cpu0 = ProcessCpuSeconds(), bytes0 = OutputBytes();
  std::this_thread::sleep_for(kStretch);
  return {ProcessCpuSeconds() - cpu0, (OutputBytes() - bytes0) / kBytesPerAudioSecond};
}

Sample MeasureGameMixer() {
  Sample s;
  if (glsInitializeLibrary() != nullptr) return s;
  {
    SoundManager sound;  // SDL's device
    sound.RegisterDefaultFactories();
    // The game's load mode for both music and effects.
    sound.Play(SoundChannelMusic, Asset(kMusic).c_str(), true, SoundLoadCopyFile);
    for (SoundChannel c = SoundChannelFirstEffect; c < SoundChannelFirstEffect + kEffectChannels; ++c)
      sound.Play(c, Asset(kEffect).c_str(), true, SoundLoadCopyFile);
    s = MeasureStretch();
  }
  glsCloseLibrary();
  return s;
}

Sample MeasureSdlMixer() {
  Sample s;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return s;
  Mix_Init(MIX_INIT_OGG);
  // The game mixer's device period: 1024 frames.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    Mix_AllocateChannels(16);
    Mix_Music* music = Mix_LoadMUS(Asset(kMusic).c_str());
    Mix_Chunk* effect = Mix_LoadWAV(Asset(kEffect).c_str());
    if (music && effect) {
      Mix_PlayMusic(music, -1);
      for (int c = 0; c < kEffectChannels; ++c) Mix_PlayChannel(c, effect, -1);
      s = MeasureStretch();
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
    }
    if (effect) Mix_FreeChunk(effect);
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return s;
}

// ratio_to_sdl_mixer: the game mixer's CPU per second of audio over SDL2_mixer's; at most
// 0.8 is the goal. Both are measured in every iteration, so the machine's load falls on both.
void BM_MixerVersusSdlMixer(benchmark::State& state) {
  UseDiskDriver();
  Sample ours, peer;
  for (auto _ : state) {
    const Sample a = MeasureGameMixer();
    const Sample b = MeasureSdlMixer();
    ours.cpu += a.cpu, ours.audio += a.audio;
    peer.cpu += b.cpu, peer.audio += b.audio;
  }
  std::remove(OutputFile().c_str());
  if (ours.audio <= 0 || peer.audio <= 0) {
    state.SkipWithError("no audio was written: is SDL's disk driver available?");
    return;
  }
  const double oursPerSecond = ours.cpu / ours.audio, peerPerSecond = peer.cpu / peer.audio;
  state.counters["game_cpu_ms_per_audio_s"] = oursPerSecond * 1000;
  state.counters["sdl_mixer_cpu_ms_per_audio_s"] = peerPerSecond * 1000;
  state.counters["ratio_to_sdl_mixer"] = oursPerSecond / peerPerSecond;
}
BENCHMARK(BM_MixerVersusSdlMixer)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
