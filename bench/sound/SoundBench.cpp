// Mixer and decoder speed: CPU time per second of output with the music and 14
// effects playing (as a share of real time), and the streaming decoder's throughput.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/EWaveMixingServer.h"
#include "sound/SoundManager.h"
#include "sound/VorbisSoundBuffer.h"

namespace {

constexpr DWORD Period = 1024;
constexpr DWORD SecondFrames = 44100;

std::string Asset(const std::string& name) { return std::string(GRAVELORN_SOURCE_DIR) + "/assets/" + name; }

// Renders one second of output per iteration.
void RenderSeconds(benchmark::State& state, EWaveMixingServer& server) {
  std::vector<std::int16_t> out(Period * 2);
  for (auto _ : state) {
    for (DWORD done = 0; done < SecondFrames; done += Period) server.Render(out.data(), Period);
    benchmark::DoNotOptimize(out.data());
  }
}

// realtime_share: seconds of CPU spent per second of sound; below 1 keeps up, and the
// mixer thread's budget in the game is a small part of it.
void SetRealTimeShare(benchmark::State& state) {
  state.counters["realtime_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations() * SecondFrames);
}

// The game's load at its busiest: the music streaming on channel 0 and an effect on
// each of the channels 2 to 15 (played from its PCM decoded once, as the game's load mode
// plays short files); an effect that has ended is started again between the measured
// seconds.
void BM_MixMusicAndFourteenEffects(benchmark::State& state) {
  SoundManager sound(std::make_unique<EManualAudioDevice>());
  sound.RegisterDefaultFactories();
  const char* effects[] = {"digger", "bomb", "acid", "gas", "return", "get_unique", "total",
                           "stairs", "openbox", "grenade", "fallwall", "enemy_dead2", "get_jewel", "syaberu"};
  sound.Play(SoundChannelMusic, Asset("bgm/m_lot.ogg").c_str(), true, SoundLoadCopyFile);
  std::vector<std::int16_t> out(Period * 2);
  for (auto _ : state) {
    state.PauseTiming();
    for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; ++c) {
      if (!sound.IsPlaying(c))
        sound.Play(c, Asset(std::string("se/") + effects[c - SoundChannelFirstEffect] + ".ogg").c_str(), false,
                   SoundLoadCopyFile);
    }
    state.ResumeTiming();
    for (DWORD done = 0; done < SecondFrames; done += Period) sound.GetMixingServer()->Render(out.data(), Period);
    benchmark::DoNotOptimize(out.data());
  }
  SetRealTimeShare(state);
}
BENCHMARK(BM_MixMusicAndFourteenEffects)->Unit(benchmark::kMillisecond);

void BM_MixFifteenDecodedSounds(benchmark::State& state) {
  SoundManager sound(std::make_unique<EManualAudioDevice>());
  sound.RegisterDefaultFactories();
  for (SoundChannel c = 0; c < 15; ++c)
    sound.Play(c == 0 ? 0 : c + 1, Asset("bgm/town.ogg").c_str(), true, SoundLoadDecodeAll);
  RenderSeconds(state, *sound.GetMixingServer());
  SetRealTimeShare(state);
}
BENCHMARK(BM_MixFifteenDecodedSounds)->Unit(benchmark::kMillisecond);

void BM_StreamingDecodeThroughput(benchmark::State& state) {
  EWaveMixingServer server(std::make_unique<EManualAudioDevice>());
  server.Open(1000, 33, 44100, 2, 16);
  VorbisSoundBuffer buffer(&server);
  buffer.Open(Asset("bgm/town.ogg").c_str(), SoundLoadCopyFile);
  buffer.Play(true);
  RenderSeconds(state, server);
  state.SetBytesProcessed(state.iterations() * SecondFrames * 4);
  SetRealTimeShare(state);
}
BENCHMARK(BM_StreamingDecodeThroughput)->Unit(benchmark::kMillisecond);

}  // namespace
