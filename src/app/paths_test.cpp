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

TEST(Paths, NamesBesideAPath) {
  EXPECT_EQ(sibling("d/x.json/", "y"), fs::path("d/y"));
  EXPECT_EQ(sibling("x.json", "y"), fs::path("y"));
  EXPECT_EQ(safe::spare_of("d/x.json/"), fs::path("d/x.json.bak"));
  EXPECT_EQ(safe::spare_of("/x.json/."), fs::path("/x.json.bak"));
  EXPECT_EQ(safe::spare_of("x.json"), fs::path("x.json.bak"));
}

}  // namespace
}  // namespace app::paths
