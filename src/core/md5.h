#pragma once
// MD5 of a file, for checks against digests that servers publish. Knows nothing of the engine.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wg::core {

// The 16 digest bytes of the whole file; none when it cannot be opened or read (why in `error`).
std::optional<std::vector<unsigned char>> FileMd5(const std::filesystem::path& file, std::string& error);
// The 16 digest bytes of `bytes`.
std::vector<unsigned char> BytesMd5(const std::string& bytes);

}  // namespace wg::core
