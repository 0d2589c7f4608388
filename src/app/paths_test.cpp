#include "app/paths.hpp"

#include "app/safe.hpp"

#include <gtest/gtest.h>

namespace app::paths {
namespace {

TEST(Paths, FinalNamesSetTrailingSeparatorsAndDotsAside) {
  const struct {
    const char* path;
    const char* name;
    const char* ext;
    std::optional<std::string> stem;
    const char* folder;
  } cases[] = {
      {"/j/a.JSON", "a.JSON", "json", "a", "/j"},
      {"/j/a.JSON/", "a.JSON", "json", "a", "/j"},
      {"/j/a.JSON//.", "a.JSON", "json", "a", "/j"},
      {"x.json/", "x.json", "json", "x", "."},
      {"a//b.tar.gz", "b.tar.gz", "gz", "b.tar", "a"},
      {"/x", "x", "", "x", "/"},
      {"d/.bashrc", ".bashrc", "", ".bashrc", "d"},
      {"..", "", "", std::nullopt, "."},
      {"./", "", "", std::nullopt, "."},
      {"/", "", "", std::nullopt, "/"},
      {"", "", "", std::nullopt, "."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file_name_bytes(c.path), c.name) << c.path;
    EXPECT_EQ(ext(c.path), c.ext) << c.path;
    EXPECT_EQ(stem_bytes(c.path), c.stem) << c.path;
    EXPECT_EQ(folder_of(c.path), fs::path(c.folder)) << c.path;
  }
}

// The text check passes runs of plain ASCII eight bytes at a time: whatever stands where a run
// ends (a bad byte, a sequence cut across the run's edge, the end itself) is judged as the
// byte-by-byte reading judges it, which `lossy` leaves a text unchanged exactly when it holds.
TEST(Paths, TextCheckAgreesWithTheByteByByteReading) {
  const std::string ascii = "{\"rooms\": [1, 2]}";  // 17 bytes: two whole runs and one more
  const std::string pieces[] = {
      "",         "\xC3\xA9", "\xE2\x80\x99", "\xF0\x9F\x98\x80", "\x80", "\xC3",
      "\xE2\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xF0\x9F\x98"};
  for (std::size_t before = 0; before <= ascii.size(); ++before) {
    for (const std::string& piece : pieces) {
      for (const std::string& after : {std::string(), ascii}) {
        const std::string text = ascii.substr(0, before) + piece + after;
        EXPECT_EQ(is_utf8(text), lossy(text) == text) << before << " " << piece.size();
      }
    }
  }
  EXPECT_TRUE(is_utf8(ascii + ascii));
  EXPECT_FALSE(is_utf8(ascii + "\x80" + ascii));
}

TEST(Paths, NamesBesideAPath) {
  EXPECT_EQ(sibling("d/x.json/", "y"), fs::path("d/y"));
  EXPECT_EQ(sibling("x.json", "y"), fs::path("y"));
  EXPECT_EQ(safe::spare_of("d/x.json/"), fs::path("d/x.json.bak"));
  EXPECT_EQ(safe::spare_of("/x.json/."), fs::path("/x.json.bak"));
  EXPECT_EQ(safe::spare_of("x.json"), fs::path("x.json.bak"));
}

}  // namespace
}  // namespace app::paths
