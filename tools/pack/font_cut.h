#pragma once
// The app's Chinese fonts, cut down to the characters its texts use: the full collections weigh tens of
// megabytes, the cut ones well under one each.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace pack {

// Adds every character of UTF-8 `text` at or above U+2000 (punctuation and the CJK blocks) to `out`.
void CollectWideCharacters(const std::string& text, std::set<uint32_t>& out);

// Writes the face named `family` (its English family name) of the font file or collection `source`, keeping
// only `characters` (and what the layout needs for them). Empty when done, otherwise what went wrong.
std::string CutFont(const std::filesystem::path& source, const std::string& family,
                    const std::set<uint32_t>& characters, const std::filesystem::path& out);

}  // namespace pack
