#pragma once
// A page of HTML (the policy pages, the parents' pages) laid out and drawn into an image, with the address of
// each link. Fetching the page is the caller's; nothing in it runs, and pictures are left out. The look comes
// from our own stylesheet (calm, readable sizes for a parent), which the page's own styles may refine.
#include <memory>
#include <string>

#include "engine/text/text.h"

namespace wg::host {

class PageView {
 public:
  PageView();
  ~PageView();
  PageView(PageView&&) noexcept;
  PageView& operator=(PageView&&) noexcept;

  // Replaces the page. baseUrl resolves relative links. False when there is nothing to show.
  bool LoadHtml(std::string html, std::string baseUrl = {});
  // Lays the page out at a width in design pixels and returns its height (again only when the width changes).
  int Layout(int width);
  // Draws the rows [top, top + height) of the page laid out at width, at scale image pixels per design
  // pixel; height 0 draws to the end. Textures have a size limit, so a long page is drawn in bands.
  text::Image Render(int width, float scale = 1.0f, int top = 0, int height = 0);
  // Height of the last layout, in design pixels.
  int ContentHeight() const;
  // The resolved address of the link at a point of the page (design pixels from its top left), or empty.
  std::string LinkAt(int x, int y) const;
  std::string Title() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace wg::host
