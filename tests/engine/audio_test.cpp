/*
 * Checks that clips keep their length and samples however they are loaded, and that the mixer
 * times voices by the game clock. A synthesised sine is written as a WAV and read back from the
 * file, from memory and in the background, next to stored compressed samples. The mixer tests
 * start voices with Play, move time on through Advance alone, and ask the returned handles what is
 * still running. No test listens to output: results are read from handles, started names and the
 * shared error log, which is emptied by taking from it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace wg::audio {
namespace {

// One game step at 60 a second. It also serves as the tolerance for clip lengths.
constexpr double kStep = 1.0 / 60;

// Samples are interleaved, so the vector holds frames times channels: 0.25 s at 16000 Hz in stereo
// is 4000 frames and 8000 samples.
Clip Tone(double seconds, int rate, int channels, std::string name = "tone") {
  auto frames = static_cast<size_t>(std::lround(seconds * rate));
  std::vector<float> samples(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i) {
    // The whole division gives all channels of a frame the same value: in stereo, samples 6 and 7
    // both belong to frame 3.
    size_t frame = i / static_cast<size_t>(channels);
    samples[i] =
        0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(frame) / rate));
  }
  return Clip::FromSamples(std::move(samples), rate, channels, std::move(name));
}

// Reads through char because streams deal in characters, then copies into the bytes FromMemory
// takes. A file that can't be opened gives an empty vector.
std::vector<std::byte> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> raw{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::byte> bytes(raw.size());
  std::memcpy(bytes.data(), raw.data(), raw.size());
  return bytes;
}

// A folder of its own for each test, as tests run side by side.
class AudioFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test programs running at once, the test name separates tests within
    // one.
    dir_ = std::filesystem::temp_directory_path() /
           ("wg_audio_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // Drops errors left by an earlier test, so that the counts below start from none.
    log::TakeErrors();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(AudioFiles, ClipLengthsAreExactToAFrame) {
  ASSERT_TRUE(Tone(1.5, 22050, 2).WriteWav(dir_ / "tone.wav"));
  const std::filesystem::path data = WG_TEST_DATA "/audio";
  for (const auto& file : {dir_ / "tone.wav", data / "tone_1500ms.opus", data / "tone_1500ms.mp3"}) {
    SCOPED_TRACE(file.filename().string());
    std::vector<std::byte> bytes = ReadFile(file);
    // The list builds all three clips before the body first runs, so the background one may still
    // be decoding while the others are checked.
    for (const Clip& clip :
         {Clip::Load(file, "tone"), Clip::FromMemory(bytes, "tone"), Clip::LoadInBackground(file, "tone")}) {
      ASSERT_TRUE(clip.Valid());
      // A frame here is a game step of 1/60 s, not an audio frame, which leaves room for
      // compressed formats.
      EXPECT_NEAR(clip.Length(), 1.5, kStep);
      // Known from the header at once, and the same once the sound is there.
      const float early = clip.Length();
      // Asked for only after the early length is noted, since Data() gives the decoded sound and
      // would hide a length that was not yet known.
      ASSERT_TRUE(clip.Data());
      EXPECT_EQ(clip.Length(), early);
    }
  }
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(AudioFiles, WavRoundTripKeepsFormatAndSamples) {
  Clip original = Tone(0.25, 16000, 2);
  ASSERT_TRUE(original.WriteWav(dir_ / "round.wav"));
  std::vector<std::byte> bytes = ReadFile(dir_ / "round.wav");
  for (const Clip& read : {Clip::Load(dir_ / "round.wav", "round"), Clip::FromMemory(bytes, "round"),
                           Clip::LoadInBackground(dir_ / "round.wav", "round")}) {
    ASSERT_TRUE(read.Valid());
    EXPECT_EQ(read.Data()->sampleRate, 16000);
    EXPECT_EQ(read.Data()->channels, 2);
    // Stops here on a mismatch, as the loop below indexes both vectors by one size.
    ASSERT_EQ(read.Data()->samples.size(), original.Data()->samples.size());
    for (size_t i = 0; i < read.Data()->samples.size(); ++i) {
      // Compared without tolerance: a file format that rounded the samples, such as 16-bit
      // integers, would fail.
      ASSERT_EQ(read.Data()->samples[i], original.Data()->samples[i]) << i;
    }
  }
  // Writing does not create missing folders; it answers false, as it does for an empty clip.
  EXPECT_FALSE(original.WriteWav(dir_ / "no_such_folder" / "x.wav"));
  EXPECT_FALSE(Clip().WriteWav(dir_ / "empty.wav"));
}

TEST_F(AudioFiles, MissingOrDamagedClipIsSilentWithOneLogLine) {
  // The temporary stream closes at the end of the statement, so the words are on disk before the
  // clip is loaded.
  std::ofstream(dir_ / "damaged.ogg") << "this is no sound at all, just some words to fill a file";
  for (const auto& file : {dir_ / "missing.wav", dir_ / "damaged.ogg"}) {
    SCOPED_TRACE(file.filename().string());
    Clip clip = Clip::LoadInBackground(file, "broken");  // no header: nothing is left for the background
    EXPECT_FALSE(clip.Valid());
    EXPECT_EQ(clip.Length(), 0.0f);
    // Taking the errors also clears them, so the check at the end of the loop proves that playing
    // a broken clip logs nothing more.
    EXPECT_EQ(log::TakeErrors().size(), 1u);
    Mixer mixer(true);
    Voice voice = mixer.Play(clip);
    EXPECT_FALSE(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.Remaining(voice), 0.0f);
    EXPECT_TRUE(mixer.TakeStartedNames().empty());
    EXPECT_TRUE(log::TakeErrors().empty());
  }
}

TEST_F(AudioFiles, AClipDecodedInTheBackgroundKeepsTheGameClockFromItsStart) {
  ASSERT_TRUE(Tone(2.0, 44100, 2).WriteWav(dir_ / "long.wav"));
  for (bool device : {false, true}) {
    SCOPED_TRACE(device);
    Mixer mixer(device);
    Clip clip = Clip::LoadInBackground(dir_ / "long.wav", "long");
    Voice voice = mixer.Play(clip);
    EXPECT_NEAR(mixer.Remaining(voice), 2.0, 1e-4);
    // 60 steps make one second and the next 59 bring it to 119 of the clip's 120. The single step
    // after that must end the voice, without rounding in the summed steps keeping it alive.
    for (int i = 0; i < 60; ++i) mixer.Advance(kStep);
    ASSERT_TRUE(clip.Data());  // there by now, or waited for: the source starts a second in
    for (int i = 0; i < 59; ++i) mixer.Advance(kStep);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(kStep);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.TakeStartedNames(), std::vector<std::string>{"long"});
  }
  EXPECT_TRUE(log::TakeErrors().empty());
}

// Every timing promise holds the same with a device (the null one in tests) and without.
class MixerTiming : public ::testing::TestWithParam<bool> {
 protected:
  // Built anew for each test, with the suite's parameter deciding whether it has a device.
  Mixer mixer{GetParam()};
};

TEST_P(MixerTiming, ClipPlaysForItsLengthOfGameTimeOverPitch) {
  struct Case {
    double seconds;
    float pitch;
  };
  for (Case c : {Case{1.5, 1.0f}, Case{1.5, 2.0f}, Case{0.5, 0.5f}}) {
    SCOPED_TRACE(c.pitch);
    Voice voice = mixer.Play(Tone(c.seconds, 44100, 1), {.pitch = c.pitch});
    // Game time is length over pitch: 1.5 s at pitch 2 lasts 0.75 s, or 45 steps, and 0.5 s at
    // pitch 0.5 lasts 1 s, or 60 steps.
    int steps = static_cast<int>(std::lround(c.seconds / c.pitch / kStep));
    for (int i = 0; i < steps - 1; ++i) mixer.Advance(kStep);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Remaining counts game time, not clip time: at pitch 2 one step is left although 1/30 s of
    // the clip is still to come.
    EXPECT_NEAR(mixer.Remaining(voice), kStep, 1e-4);
    mixer.Advance(0);  // a minimised window: time stands still
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(kStep);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.Remaining(voice), 0.0f);
  }
}

TEST_P(MixerTiming, LoopsRunUntilStoppedAndStopLoopedSparesOneShots) {
  Clip clip = Tone(0.2, 8000, 1);
  Voice music = mixer.Play(clip, {.bus = Bus::Music, .loop = true});
  Voice ding = mixer.Play(Tone(5, 8000, 1));
  // One second is five passes of the 0.2 s loop, but only a fifth of the 5 s one-shot.
  for (int i = 0; i < 60; ++i) mixer.Advance(kStep);
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_GT(mixer.Remaining(music), 0.0f);
  // For a loop, Remaining stays within one pass. The bound includes 0.2 because the second ends
  // just where a pass does.
  EXPECT_LE(mixer.Remaining(music), 0.2f);
  mixer.StopLooped();
  EXPECT_FALSE(mixer.IsPlaying(music));
  EXPECT_TRUE(mixer.IsPlaying(ding));
}

TEST_P(MixerTiming, StaleHandleNeverTouchesTheSoundInItsSlot) {
  Clip clip = Tone(1, 8000, 1);
  EXPECT_FALSE(mixer.IsPlaying(Voice{}));
  Voice first = mixer.Play(clip);
  mixer.Stop(first);
  Voice second = mixer.Play(clip);
  // The rest means something only if the freed slot was handed out again; the generation is then
  // all that tells the two handles apart.
  ASSERT_EQ(first.slot, second.slot);
  EXPECT_NE(first.generation, second.generation);
  // Calls through the old handle must be ignored, though its slot number now belongs to the second
  // voice.
  mixer.Stop(first);
  mixer.SetVolume(first, 0);
  mixer.SetMuted(first, true);
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(second));
  mixer.Stop(Voice{});
  EXPECT_TRUE(mixer.IsPlaying(second));
  // A slot freed by time running out is reused the same way.
  for (int i = 0; i < 60; ++i) mixer.Advance(kStep);
  Voice third = mixer.Play(clip);
  mixer.Stop(second);
  EXPECT_TRUE(mixer.IsPlaying(third));
}

TEST_P(MixerTiming, StartedNamesBusesAndMutesKeepTiming) {
  Voice word = mixer.Play(Tone(0.5, 8000, 1, "apple"), {.bus = Bus::Voice, .muted = true});
  Voice click = mixer.Play(Tone(0.5, 8000, 2, "click"), {.volume = 0.3f});
  Voice song = mixer.Play(Tone(0.5, 8000, 1, "song"), {.bus = Bus::Music, .loop = true});
  // Starts are listed in the order of the Play calls, with the volume asked for, and a voice that
  // starts muted is listed too. Taking the list empties it.
  std::vector<Mixer::Started> started = mixer.TakeStarted();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].name, "apple");
  EXPECT_EQ(started[1].name, "click");
  EXPECT_FLOAT_EQ(started[1].volume, 0.3f);
  EXPECT_EQ(started[2].name, "song");
  EXPECT_TRUE(mixer.TakeStarted().empty());
  mixer.SetBusMuted(Bus::Music, true);
  EXPECT_TRUE(mixer.BusMuted(Bus::Music));
  EXPECT_FALSE(mixer.BusMuted(Bus::Effect));
  mixer.SetMuted(word, false);
  mixer.SetVolume(click, 0.0f);
  // Half of each 0.5 s clip in a single step: neither muting, unmuting nor zero volume may end a
  // voice.
  mixer.Advance(0.25);
  EXPECT_TRUE(mixer.IsPlaying(word) && mixer.IsPlaying(click) && mixer.IsPlaying(song));
  mixer.StopBus(Bus::Voice);
  EXPECT_FALSE(mixer.IsPlaying(word));
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying(click) || mixer.IsPlaying(song));
}

// Bool() runs each timing test with false and with true; the lambda turns these into readable name
// endings.
INSTANTIATE_TEST_SUITE_P(DeviceOrNot, MixerTiming, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

}  // namespace
}  // namespace wg::audio
