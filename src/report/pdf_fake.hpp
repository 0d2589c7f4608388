// A recording PDF writer for tests: it writes every call down as one line of text and can be
// told to fail at any call, so that each way a document can fail is reachable without cairo.
//
// Calls are numbered from 0 in the order they arrive (start_page, every surface call, end_page,
// finish; set_metadata too). With `fail_at` set to n, call n fails: a call with a result
// returns Fault::writer, a drawing call marks the document faulty, and from then on every
// start_page and the finish fail as cairo's sticky errors do. Size refusals follow the real
// writer's rules (Rect::make, Size::make). The finished "PDF" is the call list's text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "report/pdf.hpp"

namespace report::pdf {

class Fake final : public Document, private Surface {
public:
  std::vector<std::string> calls;
  std::optional<std::size_t> fail_at;
  Metadata metadata;

  void set_metadata(const Metadata& metadata) override;
  std::expected<Surface*, Fault> start_page(float width, float height) override;
  void end_page() override;
  std::expected<std::vector<std::uint8_t>, Fault> finish() override;

  bool faulty() const { return faulty_; }
  std::size_t pages() const { return pages_; }

private:
  void push_transform(Transform t) override;
  void pop_transform() override;
  void push_clip(Rect r) override;
  void pop_clip() override;
  void fill(const Path& path, Paint paint) override;
  void stroke(const Path& path, const Stroke& stroke) override;
  void fill_stroke(const Path& path, Paint paint, const Stroke& stroke) override;
  void glyphs(const Font& font, float size, Point origin, std::span<const Glyph> glyphs,
              std::string_view text, Paint paint) override;
  std::expected<Image, Fault> image(const Picture& picture) override;
  void draw_image(const Image& image, Size size) override;

  // Writes the call down; false when this call is the one that fails.
  bool note(std::string line);

  bool faulty_ = false;
  bool open_ = false;
  bool finished_ = false;
  std::size_t pages_ = 0;
  std::vector<char> pushed_;  // 't' or 'c', to catch unbalanced pops
};

// How the fake and the tests spell a path and a paint: "M1,2 L3,4 C... Z", "grey 0.5",
// "rgb 1,0,0".
std::string path_words(const Path& path);
std::string paint_words(Paint paint);

}  // namespace report::pdf
