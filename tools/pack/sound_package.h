#pragma once
// The bulk download tool's sound package: a zip of one folder of the app's clips, some encoded as MP3 (the
// tool checks the package by playing one). Time stamps are fixed and the encoder is deterministic, so the
// same clips give the same bytes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pack {

struct SoundPackage {
  std::string folder;                                 // the package's one folder
  std::vector<std::filesystem::path> copies;          // clips taken as they are
  std::map<std::string, std::filesystem::path> mp3s;  // file name without extension -> the clip encoded
};

// Writes the archive through the folder `staging`; false with the reason.
bool WriteSoundPackage(const SoundPackage& package, const std::filesystem::path& staging,
                       const std::filesystem::path& archive, std::string& error);

// Decodes any clip the app reads and encodes it as MP3 with the same rate and channels.
bool EncodeMp3(const std::filesystem::path& clip, const std::filesystem::path& mp3, std::string& error);

}  // namespace pack
