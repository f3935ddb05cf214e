#pragma once
// Pictures made for the tests of what comes from outside.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wg::test {

// A 1-bit grey PNG of `width` x `height` whose picture data is `idat` as given: whatever its header claims.
inline std::string OneBitPngOf(uint32_t width, uint32_t height, const std::string& idat) {
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    std::string body = type + data;
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return be32(uint32_t(data.size())) + body + be32(crc);
  };
  std::string ihdr = be32(width) + be32(height) + std::string("\x01\x00\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
}

// A whole 1-bit PNG of `width` x `height`, all black: tiny on the wire, huge once decoded.
inline std::string OneBitPng(uint32_t width, uint32_t height) {
  z_stream z{};
  deflateInit(&z, 9);
  std::string row(1 + (width + 7) / 8, '\0'), packed;
  std::vector<unsigned char> out(1 << 16);
  for (uint32_t y = 0; y <= height; ++y) {
    z.next_in = reinterpret_cast<Bytef*>(row.data());
    z.avail_in = y < height ? uInt(row.size()) : 0;
    int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
    do {
      z.next_out = out.data();
      z.avail_out = uInt(out.size());
      deflate(&z, flush);
      packed.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return OneBitPngOf(width, height, packed);
}

}  // namespace wg::test
