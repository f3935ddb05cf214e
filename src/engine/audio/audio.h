#pragma once
// Sound: decoded clips and a mixer whose notion of "playing" follows the game clock, with or without a
// device. Lengths are in seconds. A missing or undecodable clip is silent and has length 0. A handle that
// outlived its sound is stale: stopping or querying it never touches another sound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wg::audio {

// Decoded sound, shared by every clip and voice that plays it. Kept as 16-bit samples, the form the device
// takes, so a clip costs half of what floats would and needs no copy to be played.
struct ClipData {
  std::vector<int16_t> samples;  // interleaved
  int sampleRate = 0;
  int channels = 0;
  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

class Clip {
 public:
  Clip() = default;
  bool Valid() const { return data_ != nullptr || pending_ != nullptr; }
  explicit operator bool() const { return Valid(); }
  float Length() const;  // seconds; 0 when invalid
  const std::string& Name() const { return name_; }
  // The samples; waits for them while they are being decoded in the background. Null when invalid or when
  // the background decoding failed (logged).
  const std::shared_ptr<const ClipData>& Data() const;
  // Whether Data() answers at once.
  bool Ready() const;
  // Whether another copy of this clip, or a voice playing it, holds its samples.
  bool HeldElsewhere() const;

  // Decodes Opus, Vorbis, MP3, FLAC or WAV. Invalid (and logged) when the file is missing or damaged.
  static Clip Load(const std::filesystem::path& file, std::string name);
  // Reads the file's header now, for the length, and decodes the sound on a background thread. Invalid (and
  // logged) when the file is missing or its header cannot be read.
  static Clip LoadInBackground(const std::filesystem::path& file, std::string name);
  static Clip FromMemoryInBackground(std::string bytes, std::string name);
  static Clip FromMemory(std::span<const std::byte> bytes, std::string name);
  // Made sound (tones, tests), -1..1 and clipped beyond; invalid when there is no whole frame or the rate or
  // channel count is not positive.
  static Clip FromSamples(std::vector<float> samples, int sampleRate, int channels, std::string name);
  // Writes 16-bit PCM WAV; false on any failure.
  bool WriteWav(const std::filesystem::path& file) const;

 private:
  struct Pending;
  static Clip InBackground(const void* source, std::string name);
  mutable std::shared_ptr<const ClipData> data_;
  std::shared_ptr<Pending> pending_;  // shared by the copies of a clip still being decoded
  std::string name_;
  friend class Mixer;
};

enum class Bus { Effect, Voice, Music };

struct Voice {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 is never handed out: a default Voice is stale
  explicit operator bool() const { return generation != 0; }
};

struct PlayOptions {
  Bus bus = Bus::Effect;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool muted = false;
};

class Mixer {
 public:
  // With a device when one opens (OpenAL Soft), else silent; timing is the same either way.
  explicit Mixer(bool wantDevice);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool HasDevice() const;
  Voice Play(const Clip& clip, const PlayOptions& options = {});
  void Stop(Voice voice);
  bool IsPlaying(Voice voice) const;
  // Seconds of game time left (in the current pass, for a looped sound); 0 when stale.
  float Remaining(Voice voice) const;
  void SetVolume(Voice voice, float volume);
  void SetMuted(Voice voice, bool muted);
  void StopAll();
  void StopLooped();  // scene changes end looped sounds
  void StopBus(Bus bus);
  // A muted bus keeps its sounds running, silently.
  void SetBusMuted(Bus bus, bool muted);
  bool BusMuted(Bus bus) const;

  // Game clock: ends sounds whose time ran out. Paused time (minimised window) is not advanced: a step of 0
  // pauses the device's sources where they are, and the next real step resumes them.
  void Advance(double seconds);
  // The clips started since the last call, with the volume each was asked for, for the headless player.
  struct Started {
    std::string name;
    float volume = 1;
  };
  std::vector<Started> TakeStarted();
  std::vector<std::string> TakeStartedNames();  // the same, names only

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wg::audio
