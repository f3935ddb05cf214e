/*
 * Builds a zip of sound clips by way of a staging folder that is emptied and refilled on each run.
 * WriteSoundPackage copies the plain clips, has EncodeMp3 stream the others through libsndfile,
 * and packs the folder last, when every file in it is complete and closed. The first clip that
 * fails to encode stops the run before the archive is touched.
 */
#include "sound_package.h"

#include <sndfile.h>

#include <memory>

#include "engine/assets/zip_archive.h"

namespace pack {
namespace fs = std::filesystem;

namespace {

struct SndClose {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndPtr = std::unique_ptr<SNDFILE, SndClose>;

constexpr int64_t kPackageTime = 315532800;  // 1980-01-01, the earliest time a zip entry can hold
constexpr sf_count_t kBlockFrames = 4096;

}  // namespace

bool EncodeMp3(const fs::path& clip, const fs::path& mp3, std::string& error) {
  // libsndfile wants the format field zero when it opens a file for reading, then fills in the
  // rate and channels used below.
  SF_INFO in{};
  SndPtr reader(sf_open(clip.c_str(), SFM_READ, &in));
  if (!reader) {
    error = clip.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  SF_INFO out{};
  out.samplerate = in.samplerate;
  out.channels = in.channels;
  out.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SndPtr writer(sf_open(mp3.c_str(), SFM_WRITE, &out));
  if (!writer) {
    error = mp3.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  // Counts are in frames, one sample per channel, so a stereo block holds 4096 * 2 = 8192 floats.
  // A clip of 10000 frames passes as 4096, 4096 and 1808.
  std::vector<float> block(size_t(kBlockFrames) * size_t(in.channels));
  for (sf_count_t n; (n = sf_readf_float(reader.get(), block.data(), kBlockFrames)) > 0;)
    if (sf_writef_float(writer.get(), block.data(), n) != n) {
      error = mp3.string() + ": " + sf_strerror(writer.get());
      return false;
    }
  return true;
}

bool WriteSoundPackage(const SoundPackage& package, const fs::path& staging, const fs::path& archive,
                       std::string& error) {
  fs::path folder = staging / package.folder;
  // Files left by an earlier run would otherwise end up in the archive.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const fs::path& clip : package.copies) fs::copy_file(clip, folder / clip.filename());
  for (const auto& [name, clip] : package.mp3s)
    if (!EncodeMp3(clip, folder / (name + ".mp3"), error)) return false;
  wg::zip::PackOptions options;
  options.mtime = kPackageTime;
  fs::create_directories(archive.parent_path());
  return wg::zip::Pack({folder}, archive, {}, error, options);
}

}  // namespace pack
