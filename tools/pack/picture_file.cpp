/*
 * Turns a cairo drawing into a PNG, as 8-bit palette indices where libimagequant can meet the
 * quality floor and as 32-bit RGBA otherwise. WritePng unpacks the pixels to straight RGBA bytes,
 * tries to quantize them, and passes either the indices with their palette or the RGBA bytes to
 * Write. A failed quantization is no error, only the way to the RGBA form. Write does all the
 * libpng work, and its result is what the caller gets.
 */
#include "picture_file.h"

#include <libimagequant.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/text/text_detail.h"

namespace pack {
namespace {

// Quality on libimagequant's 0-100 scale: below the floor the picture keeps all its colours.
constexpr int kMinQuality = 80;
// The upper bound is a target: libimagequant uses no more colours than it needs to reach it, so a
// plain drawing can get far fewer than 256.
constexpr int kMaxQuality = 98;

struct FileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};
struct AttrFree {
  void operator()(liq_attr* a) const { liq_attr_destroy(a); }
};
struct ImageFree {
  void operator()(liq_image* i) const { liq_image_destroy(i); }
};
struct ResultFree {
  void operator()(liq_result* r) const { liq_result_destroy(r); }
};

// Straight RGBA bytes from cairo's premultiplied native-endian ARGB words, by the text module's conversion.
std::vector<uint8_t> StraightRgba(cairo_surface_t* surface, int w, int h) {
  wg::text::Image image;
  image.width = w;
  image.height = h;
  wg::text::ConvertPixels(surface, image);
  std::vector<uint8_t> out(image.pixels.size() * 4);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t rgba = image.pixels[i];
    // Red sits in the top byte of the word and alpha in the lowest, so 0x11223380 gives the bytes
    // 11 22 33 80. Shifts keep this order on any byte order of the host.
    out[i * 4] = uint8_t(rgba >> 24);
    out[i * 4 + 1] = uint8_t(rgba >> 16);
    out[i * 4 + 2] = uint8_t(rgba >> 8);
    out[i * 4 + 3] = uint8_t(rgba);
  }
  return out;
}

// One PNG write; `palette` empty for RGBA rows, otherwise rows of indices into it.
bool Write(const std::filesystem::path& file, int w, int h, const std::vector<uint8_t>& pixels,
           const liq_palette* palette) {
  std::unique_ptr<FILE, FileClose> f(std::fopen(file.c_str(), "wb"));
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports errors by jumping back here, so this must come before the first call that
  // writes. Nothing created below has a destructor, because the jump would skip it; the file
  // handle is made above and closes on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f.get());
  png_set_compression_level(png, 9);
  const int bytesPerPixel = palette ? 1 : 4;
  if (palette) {
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Neighbouring indices are not neighbouring colours, so differences between them seldom
    // compress better than the indices themselves.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_color colours[256];
    png_byte alphas[256];
    int lastTranslucent = -1;
    for (unsigned i = 0; i < palette->count; ++i) {
      colours[i] = {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
      alphas[i] = palette->entries[i].a;
      if (alphas[i] != 255) lastTranslucent = int(i);
    }
    png_set_PLTE(png, info, colours, int(palette->count));
    // A tRNS chunk may be shorter than the palette, and the entries past its end count as opaque.
    // Alphas 0, 128, 255, 255 leave lastTranslucent at 1, so two are written; an opaque palette
    // gets no chunk.
    if (lastTranslucent >= 0) png_set_tRNS(png, info, alphas, lastTranslucent + 1, nullptr);
  } else {
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  // Rows are packed without padding: at width 10, row 3 starts at byte 120 for RGBA and at byte 30
  // for indices.
  for (int y = 0; y < h; ++y)
    png_write_row(png, pixels.data() + size_t(y) * size_t(w) * size_t(bytesPerPixel));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Bytes may still wait in the stdio buffer, so a full disk can show up only at this flush; the
  // deleter that closes the file returns nothing.
  return std::fflush(f.get()) == 0;
}

}  // namespace

bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  // cairo reports a size of 0 for a surface that is not an image, so such a surface ends here,
  // before the target file is opened and truncated.
  if (w <= 0 || h <= 0) return false;
  std::vector<uint8_t> rgba = StraightRgba(surface, w, h);
  std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
  liq_set_quality(attr.get(), kMinQuality, kMaxQuality);
  liq_set_speed(attr.get(), 4);
  // The image refers to the bytes in `rgba` without copying them, so that vector must outlive it
  // and stay unchanged.
  std::unique_ptr<liq_image, ImageFree> image(liq_image_create_rgba(attr.get(), rgba.data(), w, h, 0));
  liq_result* quantized = nullptr;
  if (image && liq_image_quantize(image.get(), attr.get(), &quantized) == LIQ_OK) {
    std::unique_ptr<liq_result, ResultFree> result(quantized);
    liq_set_dithering_level(result.get(), 1.0f);
    std::vector<uint8_t> indices(size_t(w) * size_t(h));
    // Remapping comes before liq_get_palette because it can still adjust the palette. The palette
    // belongs to `result`, which therefore has to live until Write returns.
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) == LIQ_OK)
      return Write(file, w, h, indices, liq_get_palette(result.get()));
  }
  return Write(file, w, h, rgba, nullptr);
}

}  // namespace pack
