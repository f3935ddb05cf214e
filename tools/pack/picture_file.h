#pragma once
// Writes the content build's pictures. Drawings have few colours, so a picture is stored with a palette of at
// most 256 colours (with alpha) when that keeps it close to the original; otherwise as full RGBA.
#include <cairo.h>

#include <filesystem>

namespace pack {

// `surface` is a cairo ARGB32 image (premultiplied). False when the file cannot be written.
bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace pack
