/*
 * Decodes sound through libsndfile into shared 16-bit samples and plays it through OpenAL, while
 * the game clock alone decides when a voice ends. A clip holds either its samples or a pending
 * decoding with the length taken from the header, so a voice can be timed before its sound is
 * there. Play takes a slot and starts a source when the samples are ready; otherwise Advance
 * starts it late, at the point the clock has reached. Before touching sources or buffers the mixer
 * calls Use, which waits for the opening thread and makes its own context current; without a
 * context the same bookkeeping runs silently.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/parallel.h"

namespace wg::audio {
namespace {

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// libsndfile reads a clip held in memory through these callbacks.
struct MemoryReader {
  // Only a view: the bytes and this reader must outlive the SNDFILE opened on them, so callers
  // declare the reader before the handle.
  std::span<const std::byte> bytes;
  sf_count_t position = 0;

  static MemoryReader& Of(void* user) { return *static_cast<MemoryReader*>(user); }
  static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).bytes.size()); }
  // Held within the bytes, so that Read never finds a negative remainder: with 100 bytes, SEEK_END
  // with -10 lands on 90 and with +10 stays at 100.
  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    MemoryReader& reader = Of(user);
    sf_count_t base = whence == SEEK_CUR ? reader.position : whence == SEEK_END ? Length(user) : 0;
    reader.position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return reader.position;
  }
  static sf_count_t Read(void* target, sf_count_t count, void* user) {
    MemoryReader& reader = Of(user);
    // At position 90 of 100 a request for 40 copies 10, and the next one gives 0, which is how the
    // end of the data is told.
    sf_count_t n = std::clamp<sf_count_t>(count, 0, Length(user) - reader.position);
    std::memcpy(target, reader.bytes.data() + reader.position, static_cast<size_t>(n));
    reader.position += n;
    return n;
  }
  static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t Tell(void* user) { return Of(user).position; }
};

// Reads every frame; empty with `why` set when the stream cannot be decoded or holds no sound.
std::shared_ptr<ClipData> Decode(SNDFILE* file, const SF_INFO& info, std::string& why) {
  if (info.channels <= 0 || info.samplerate <= 0) {
    why = "no sample rate or channels";
    return nullptr;
  }
  constexpr sf_count_t kChunkFrames = 4096;
  auto data = std::make_shared<ClipData>();
  data->sampleRate = info.samplerate;
  data->channels = info.channels;
  // Floats that decode past full scale are clipped rather than wrapped around.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  // The header's count only saves reallocations; the loop below reads until a call yields nothing,
  // so a stream that states no length is read whole too.
  if (info.frames > 0) data->samples.reserve(static_cast<size_t>(info.frames * info.channels));
  std::vector<int16_t> chunk(static_cast<size_t>(kChunkFrames * info.channels));
  for (;;) {
    sf_count_t frames = sf_readf_short(file, chunk.data(), kChunkFrames);
    if (frames <= 0) break;
    data->samples.insert(data->samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
  }
  // The loop stops the same way at the end and on an error, so the error state has to tell them
  // apart. After an error the frames already read are dropped.
  if (sf_error(file) != SF_ERR_NO_ERROR) {
    why = sf_strerror(file);
    return nullptr;
  }
  if (data->Frames() == 0) {
    why = "it holds no sound";
    return nullptr;
  }
  // The device takes mono or stereo: anything wider is folded down to mono.
  if (data->channels > 2) {
    size_t channels = static_cast<size_t>(data->channels);
    std::vector<int16_t> mono(data->Frames());
    for (size_t frame = 0; frame < mono.size(); ++frame) {
      int sum = 0;
      for (size_t c = 0; c < channels; ++c) sum += data->samples[frame * channels + c];
      // The average, rounded toward zero: samples 100, 200 and 301 sum to 601 and give 200. The
      // sum is an int because loud channels together exceed 16 bits.
      mono[frame] = static_cast<int16_t>(sum / static_cast<int>(channels));
    }
    data->samples = std::move(mono);
    data->channels = 1;
  }
  return data;
}

// An OpenAL source or buffer name, deleted with its owner.
template <void (*Delete)(ALsizei, const ALuint*)>
class AlName {
 public:
  AlName() = default;
  explicit AlName(ALuint id) : id_(id) {}
  // The moved-from side is left at 0, meaning no name, so a name is deleted once even when the
  // slot vector grows and moves its sources.
  AlName(AlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  AlName& operator=(AlName&& other) noexcept {
    if (this != &other) {
      Reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~AlName() { Reset(); }
  ALuint Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Reset() {
    // Needs the owning mixer's context to be current, which is why Release, DropUnusedBuffers and
    // the mixer's destructor call Use first.
    if (id_ != 0) Delete(1, &id_);
    id_ = 0;
  }

 private:
  ALuint id_ = 0;
};
using AlSource = AlName<alDeleteSources>;
using AlBuffer = AlName<alDeleteBuffers>;

struct DeviceCloser {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct ContextDestroyer {
  void operator()(ALCcontext* context) const {
    // A context has to stop being current before it is destroyed; another mixer's current context
    // is left alone.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

// Lengths are compared with this slack, so that steps of 1/60 s that add up to a clip's length end it.
constexpr double kEndSlack = 1e-6;
constexpr float kMinPitch = 1.0f / 16, kMaxPitch = 16.0f;

// Play divides by the result, so it must be positive: NaN and infinity become 1, and 0 or a
// negative pitch becomes 1/16.
float SanePitch(float pitch) {
  return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}
float SaneVolume(float volume) {
  return std::isfinite(volume) ? std::max(volume, 0.0f) : 1.0f;
}

}  // namespace

// `decoding` yields null when the sound could not be decoded, while `seconds` keeps the header's
// length, so a voice on such a clip still runs its time in silence.
struct Clip::Pending {
  std::shared_future<std::shared_ptr<const ClipData>> decoding;
  double seconds = 0;
};

// Never waits. The answer does not change when the samples arrive, because the background job fits
// them to the header's frame count.
float Clip::Length() const {
  if (data_) return static_cast<float>(data_->Seconds());
  return pending_ ? static_cast<float>(pending_->seconds) : 0.0f;
}

bool Clip::HeldElsewhere() const {
  if (pending_.use_count() > 1) return true;
  if (!pending_) return data_.use_count() > 1;
  // A finished decoding keeps its samples too.
  if (pending_->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // The future's shared state holds one reference and `data_`, once filled by Data, a second.
  // Anything beyond those is a voice or another holder.
  const std::shared_ptr<const ClipData>& decoded = pending_->decoding.get();
  return decoded && decoded.use_count() > (data_ ? 2 : 1);
}

// The first call on a pending clip blocks until the job ends and keeps the result in `data_`. The
// reference points into this clip, so copy the pointer before clearing or destroying the clip.
const std::shared_ptr<const ClipData>& Clip::Data() const {
  if (!data_ && pending_) data_ = pending_->decoding.get();
  return data_;
}

// True for an invalid clip as well, since Data then returns null without waiting.
bool Clip::Ready() const {
  return data_ || !pending_ ||
         pending_->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

namespace {

// A sound to be decoded away from the caller: where it is read from, owned by the job.
struct Source {
  std::filesystem::path file;                 // a file, or
  std::shared_ptr<const std::string> memory;  // bytes in memory
  std::string where;                          // for the log

  SndfilePtr Open(SF_INFO& info, MemoryReader& reader) const {
    if (!memory) return SndfilePtr(sf_open(file.c_str(), SFM_READ, &info));
    reader = MemoryReader{std::span(reinterpret_cast<const std::byte*>(memory->data()), memory->size())};
    SF_VIRTUAL_IO io{MemoryReader::Length, MemoryReader::Seek, MemoryReader::Read, MemoryReader::Write,
                     MemoryReader::Tell};
    return SndfilePtr(sf_open_virtual(&io, SFM_READ, &info, &reader));
  }
};

}  // namespace

// Reads the header now and the sound on a background thread; invalid when the header has no length.
Clip Clip::InBackground(const void* sourcePointer, std::string name) {
  // Passed as void* because Source is local to this file and the header cannot name it; the
  // pointer must be to a Source.
  const Source& source = *static_cast<const Source*>(sourcePointer);
  Clip clip;
  clip.name_ = std::move(name);
  SF_INFO info{};
  MemoryReader reader;
  SndfilePtr handle = source.Open(info, reader);
  if (!handle || info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) return clip;
  // This handle served for the header only. The job opens its own, so no libsndfile handle is
  // shared between threads.
  handle.reset();
  clip.pending_ = std::make_shared<Pending>();
  // The job cuts or pads to this count: 48000 frames promised and 47000 decoded in stereo add 2000
  // zero samples. The channel count used is the one after Decode, which may have folded the sound
  // to mono.
  const sf_count_t frames = info.frames;
  clip.pending_->seconds = static_cast<double>(frames) / info.samplerate;
  // The lambda holds a copy of `source`, so the path or the shared bytes live as long as the job,
  // whatever happens to the caller's Source.
  clip.pending_->decoding =
      wg::InBackground(std::function<std::shared_ptr<const ClipData>()>([source, name = clip.name_, frames] {
        SF_INFO again{};
        MemoryReader memory;
        SndfilePtr reading = source.Open(again, memory);
        std::string why = reading ? "" : sf_strerror(nullptr);
        std::shared_ptr<ClipData> decoded = reading ? Decode(reading.get(), again, why) : nullptr;
        if (!decoded) {
          log::Error(fmt::format("Sound clip '{}' cannot be read{}: {}", name, source.where, why));
          return std::shared_ptr<const ClipData>();
        }
        // Exactly as long as the header said, which is what everyone was told before the sound was there.
        decoded->samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(decoded->channels), 0);
        return std::shared_ptr<const ClipData>(std::move(decoded));
      })).share();
  return clip;
}

Clip Clip::LoadInBackground(const std::filesystem::path& file, std::string name) {
  std::error_code error;
  Source source{file, nullptr, " from " + file.string()};
  Clip clip = std::filesystem::is_regular_file(file, error) ? InBackground(&source, name) : Clip();
  // Without a length in its header (or without a file), the sound is read here, and what is wrong said.
  return clip ? clip : Load(file, std::move(name));
}

// The bytes sit behind a shared pointer so that the job's copy of the source shares them, and the
// fallback can still decode them on the caller's thread.
Clip Clip::FromMemoryInBackground(std::string bytes, std::string name) {
  Source source{{}, std::make_shared<const std::string>(std::move(bytes)), ""};
  Clip clip = InBackground(&source, name);
  if (clip) return clip;
  return FromMemory(
      std::span(reinterpret_cast<const std::byte*>(source.memory->data()), source.memory->size()),
      std::move(name));
}

Clip Clip::Load(const std::filesystem::path& file, std::string name) {
  Clip clip;
  clip.name_ = std::move(name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    log::Error(fmt::format("Sound clip '{}' is missing: {}", clip.name_, file.string()));
    return clip;
  }
  SF_INFO info{};
  SndfilePtr handle(sf_open(file.c_str(), SFM_READ, &info));
  std::string why;
  if (!handle) {
    why = sf_strerror(nullptr);
  } else {
    clip.data_ = Decode(handle.get(), info, why);
  }
  if (!clip.data_)
    log::Error(fmt::format("Sound clip '{}' cannot be read from {}: {}", clip.name_, file.string(), why));
  return clip;
}

Clip Clip::FromMemory(std::span<const std::byte> bytes, std::string name) {
  Clip clip;
  clip.name_ = std::move(name);
  MemoryReader reader{bytes};
  SF_VIRTUAL_IO io{MemoryReader::Length, MemoryReader::Seek, MemoryReader::Read, MemoryReader::Write,
                   MemoryReader::Tell};
  SF_INFO info{};
  SndfilePtr handle(sf_open_virtual(&io, SFM_READ, &info, &reader));
  std::string why;
  if (!handle) {
    why = sf_strerror(nullptr);
  } else {
    clip.data_ = Decode(handle.get(), info, why);
  }
  if (!clip.data_) log::Error(fmt::format("Sound clip '{}' cannot be decoded: {}", clip.name_, why));
  return clip;
}

Clip Clip::FromSamples(std::vector<float> samples, int sampleRate, int channels, std::string name) {
  Clip clip;
  clip.name_ = std::move(name);
  if (sampleRate <= 0 || channels <= 0 || samples.size() < static_cast<size_t>(channels)) return clip;
  // Drops a trailing partial frame: 7 samples in stereo become 6, or 3 frames.
  samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
  auto data = std::make_shared<ClipData>();
  data->samples.resize(samples.size());
  // NaN and infinity become silence. The scale is 32767 on both sides, so -1 gives -32767, and 0.5
  // gives 16383.5, rounded to 16384.
  std::transform(samples.begin(), samples.end(), data->samples.begin(), [](float sample) {
    return static_cast<int16_t>(
        std::lround(std::clamp(std::isfinite(sample) ? sample : 0.0f, -1.0f, 1.0f) * 32767.0f));
  });
  data->sampleRate = sampleRate;
  data->channels = channels;
  clip.data_ = std::move(data);
  return clip;
}

bool Clip::WriteWav(const std::filesystem::path& file) const {
  const std::shared_ptr<const ClipData>& data = Data();
  if (!data) return false;
  SF_INFO info{};
  info.samplerate = data->sampleRate;
  info.channels = data->channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfilePtr handle(sf_open(file.c_str(), SFM_WRITE, &info));
  if (!handle) {
    log::Warn(fmt::format("Cannot write {}: {}", file.string(), sf_strerror(nullptr)));
    return false;
  }
  auto frames = static_cast<sf_count_t>(data->Frames());
  bool written = sf_writef_short(handle.get(), data->samples.data(), frames) == frames;
  // Closed by hand because closing can fail too and the deleter would lose the result; release()
  // keeps the deleter from closing it a second time.
  if (sf_close(handle.release()) != 0) written = false;
  if (!written) log::Warn(fmt::format("Cannot write {}", file.string()));
  return written;
}

struct Mixer::Impl {
  // A voice's slot; its generation grows at each reuse, so old handles go stale.
  struct Slot {
    uint32_t generation = 0;
    bool live = false;
    std::shared_ptr<const ClipData> data;
    Clip waiting;  // a clip still being decoded: the source starts when its sound is there
    float pitch = 1;
    Bus bus = Bus::Effect;
    float volume = 1;
    bool muted = false;
    bool loop = false;
    double length = 0;  // game seconds a pass
    double elapsed = 0;
    // Empty while the clip is waiting, and for good when there is no device, no free source or no
    // sound. The voice is live and timed all the same.
    AlSource source;
  };
  struct CachedBuffer {
    std::weak_ptr<const ClipData> data;
    AlBuffer buffer;
  };

  // Declared first so that sources and buffers go before their context and device.
  std::unique_ptr<ALCdevice, DeviceCloser> device;
  std::unique_ptr<ALCcontext, ContextDestroyer> context;
  // Keyed by the samples' address, so voices playing the same ClipData share one device buffer.
  std::unordered_map<const ClipData*, CachedBuffer> buffers;
  // Declared after `buffers` and so destroyed before it: OpenAL refuses to delete a buffer that is
  // still attached to a source.
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  // Indexed by the value of Bus, so a new bus needs a larger array.
  std::array<bool, 3> busMuted{};
  std::vector<Started> started;
  bool paused = false;

  // The device is opened on a thread of its own while the window comes up; it is waited for at first use.
  mutable std::future<void> opening;
  // get() leaves the future invalid, so only the first call waits.
  void Opened() const {
    if (opening.valid()) opening.get();
  }

  // Another mixer may have made its own context current.
  bool Use() const {
    Opened();
    if (!context) return false;
    if (alcGetCurrentContext() != context.get()) alcMakeContextCurrent(context.get());
    return true;
  }

  // Runs on the opening thread. The other methods reach `context` only after Opened has waited for
  // it. On failure both pointers end up empty, the context going before its device.
  void OpenDevice() {
    device.reset(alcOpenDevice(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), nullptr));
    if (!context || alcMakeContextCurrent(context.get()) != ALC_TRUE) {
      context.reset();
      device.reset();
      log::Info("No sound device: sounds keep their timing, silently");
    }
  }

  // Stale handles end here: a released slot is not live, and a reused one has a newer generation.
  Slot* Find(Voice voice) {
    if (voice.generation == 0 || voice.slot >= slots.size()) return nullptr;
    Slot& slot = slots[voice.slot];
    return slot.live && slot.generation == voice.generation ? &slot : nullptr;
  }
  const Slot* Find(Voice voice) const { return const_cast<Impl*>(this)->Find(voice); }

  ALuint BufferFor(const std::shared_ptr<const ClipData>& data) {
    CachedBuffer& cached = buffers[data.get()];
    // The address alone does not prove that this is the same sound, so the weak pointer must still
    // lead to `data`. An entry whose upload failed has no buffer and is tried again.
    if (cached.buffer && cached.data.lock() == data) return cached.buffer.Id();
    cached.buffer.Reset();
    cached.data = data;
    const std::vector<int16_t>& pcm = data->samples;
    // Clears any older error, so that the checks below report these calls only.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    cached.buffer = AlBuffer(id);
    alBufferData(id, data->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), data->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      cached.buffer.Reset();
      return 0;
    }
    return id;
  }

  void StartSource(Slot& slot, float pitch) {
    if (!Use()) return;
    ALuint buffer = BufferFor(slot.data);
    if (buffer == 0) return;
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
      log::Trace("No free sound source: a sound plays silently");
      return;
    }
    slot.source = AlSource(id);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(id, AL_PITCH, pitch);
    alSourcei(id, AL_LOOPING, slot.loop ? AL_TRUE : AL_FALSE);
    ApplyGain(slot);
    // A source made during a pause stays in AL_INITIAL, and SetPaused starts it on resuming.
    if (!paused) alSourcePlay(id);
  }

  // The sound of a clip decoded in the background has come: it starts where the game clock already is.
  void StartLate(Slot& slot) {
    // Copies the pointer out before `waiting`, which owns the reference returned, is cleared.
    slot.data = slot.waiting.Data();
    slot.waiting = {};
    if (!slot.data) return;
    StartSource(slot, slot.pitch);
    if (slot.source && slot.elapsed > 0) {
      // Game seconds are turned into seconds of sound: a 3 s clip at pitch 2 lasts 1.5, and 0.5
      // elapsed means starting 1.0 s into the sound.
      double offset = slot.loop ? std::fmod(slot.elapsed, slot.length) : slot.elapsed;
      alSourcef(slot.source.Id(), AL_SEC_OFFSET, static_cast<float>(offset * slot.pitch));
    }
  }

  void ApplyGain(const Slot& slot) {
    if (!slot.source || !Use()) return;
    // Muting leaves `slot.volume` untouched, so unmuting brings back the last volume set.
    bool silent = slot.muted || busMuted[static_cast<size_t>(slot.bus)];
    alSourcef(slot.source.Id(), AL_GAIN, silent ? 0.0f : slot.volume);
  }

  void Release(uint32_t index) {
    Slot& slot = slots[index];
    if (!slot.live) return;
    if (slot.source) Use();
    // The source goes before the samples: while a source exists its slot keeps the data alive, so
    // DropUnusedBuffers cannot delete a buffer still in use.
    slot.source.Reset();
    slot.data.reset();
    slot.waiting = {};
    slot.live = false;
    freeSlots.push_back(index);
  }

  template <typename Predicate>
  void ReleaseWhere(Predicate predicate) {
    for (uint32_t i = 0; i < slots.size(); ++i) {
      if (slots[i].live && predicate(slots[i])) Release(i);
    }
  }

  void SetPaused(bool pause) {
    if (pause == paused) return;
    // Set even without a device, and before the sources are touched, because StartSource reads it
    // for new sounds.
    paused = pause;
    if (!Use()) return;
    for (const Slot& slot : slots) {
      if (!slot.source) continue;
      if (pause) {
        alSourcePause(slot.source.Id());
      } else {
        ALint state = 0;
        alGetSourcei(slot.source.Id(), AL_SOURCE_STATE, &state);
        // A source that already ran to its end is AL_STOPPED and is left so; playing it would
        // start the sound again from the beginning.
        if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(slot.source.Id());
      }
    }
  }

  void DropUnusedBuffers() {
    if (buffers.empty()) return;
    Use();
    std::erase_if(buffers, [](const auto& entry) { return entry.second.data.expired(); });
  }
};

// The thread gets a bare pointer to Impl. That holds because a future from std::async waits for
// its thread when destroyed, so Impl cannot go first.
Mixer::Mixer(bool wantDevice) : impl_(std::make_unique<Impl>()) {
  if (wantDevice)
    impl_->opening = std::async(std::launch::async, [impl = impl_.get()] { impl->OpenDevice(); });
}

Mixer::~Mixer() {
  // Waits for the device and makes the context current, so that the sources and buffers destroyed
  // with Impl are deleted in the right one.
  impl_->Use();
}

bool Mixer::HasDevice() const {
  impl_->Opened();
  return impl_->context != nullptr;
}

Voice Mixer::Play(const Clip& clip, const PlayOptions& options) {
  if (!clip.Valid()) return {};
  uint32_t index = 0;
  if (!impl_->freeSlots.empty()) {
    index = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(impl_->slots.size());
    impl_->slots.emplace_back();
  }
  Impl::Slot& slot = impl_->slots[index];
  // Skips 0 when the counter wraps, since 0 marks a stale handle.
  if (++slot.generation == 0) slot.generation = 1;
  float pitch = SanePitch(options.pitch);
  slot.live = true;
  slot.bus = options.bus;
  slot.volume = SaneVolume(options.volume);
  slot.muted = options.muted;
  slot.loop = options.loop;
  slot.pitch = pitch;
  // Comes from the header while the clip is still decoding, so the voice is timed from this call
  // on, not from when its sound arrives.
  slot.length = clip.Length() / pitch;
  slot.elapsed = 0;
  if (clip.Ready()) {
    slot.data = clip.Data();
    if (slot.data) impl_->StartSource(slot, pitch);
  } else {
    slot.waiting = clip;
  }
  // Recorded for muted and silent voices too, with the volume after SaneVolume.
  impl_->started.push_back({clip.Name(), slot.volume});
  return {index, slot.generation};
}

void Mixer::Stop(Voice voice) {
  if (impl_->Find(voice)) impl_->Release(voice.slot);
}

bool Mixer::IsPlaying(Voice voice) const {
  return impl_->Find(voice) != nullptr;
}

float Mixer::Remaining(Voice voice) const {
  const Impl::Slot* slot = impl_->Find(voice);
  return slot ? static_cast<float>(std::max(0.0, slot->length - slot->elapsed)) : 0.0f;
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (Impl::Slot* slot = impl_->Find(voice)) {
    slot->volume = SaneVolume(volume);
    impl_->ApplyGain(*slot);
  }
}

void Mixer::SetMuted(Voice voice, bool muted) {
  if (Impl::Slot* slot = impl_->Find(voice)) {
    slot->muted = muted;
    impl_->ApplyGain(*slot);
  }
}

void Mixer::StopAll() {
  impl_->ReleaseWhere([](const Impl::Slot&) { return true; });
}

void Mixer::StopLooped() {
  impl_->ReleaseWhere([](const Impl::Slot& slot) { return slot.loop; });
}

void Mixer::StopBus(Bus bus) {
  impl_->ReleaseWhere([bus](const Impl::Slot& slot) { return slot.bus == bus; });
}

void Mixer::SetBusMuted(Bus bus, bool muted) {
  // Voices started later pick this up through ApplyGain in StartSource.
  impl_->busMuted[static_cast<size_t>(bus)] = muted;
  for (const Impl::Slot& slot : impl_->slots) {
    if (slot.live && slot.bus == bus) impl_->ApplyGain(slot);
  }
}

bool Mixer::BusMuted(Bus bus) const {
  return impl_->busMuted[static_cast<size_t>(bus)];
}

void Mixer::Advance(double seconds) {
  // Written as a negation so that NaN pauses as well.
  if (!(seconds > 0)) {
    impl_->SetPaused(true);
    return;
  }
  impl_->SetPaused(false);
  for (uint32_t i = 0; i < impl_->slots.size(); ++i) {
    Impl::Slot& slot = impl_->slots[i];
    if (!slot.live) continue;
    // Runs before the step is added, so a late sound begins at the time its voice had reached
    // after the previous step.
    if (slot.waiting && slot.waiting.Ready()) impl_->StartLate(slot);
    slot.elapsed += seconds;
    if (slot.loop) {
      // Carries the surplus into the next pass: with length 1.5, 1.4 plus a step of 0.2 becomes
      // 0.1.
      slot.elapsed = std::fmod(slot.elapsed, slot.length);
    } else if (slot.elapsed >= slot.length - kEndSlack) {
      impl_->Release(i);
    }
  }
  // After the loop, so the buffers of voices that just ended can go in the same step if no clip
  // holds their samples.
  impl_->DropUnusedBuffers();
}

std::vector<Mixer::Started> Mixer::TakeStarted() {
  return std::exchange(impl_->started, {});
}

std::vector<std::string> Mixer::TakeStartedNames() {
  std::vector<std::string> names;
  for (Started& started : TakeStarted()) names.push_back(std::move(started.name));
  return names;
}

}  // namespace wg::audio
