#include "app/start_env.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace app::start {
namespace {

using Strings = std::vector<std::string>;
const std::string not_text = "caf\xe9";  // Latin-1, not UTF-8

Args args(Strings paths, std::optional<std::string> renderer = std::nullopt,
          std::optional<std::string> probe_one = std::nullopt, bool probe_graphics = false) {
  return Args{std::move(paths), std::move(renderer), std::move(probe_one), probe_graphics};
}

TEST(ReadArgs, OptionsAndPaths) {
  struct Case {
    const char* name;
    Strings in;
    Args want;
  };
  const Case cases[] = {
      {"nothing", {}, args({})},
      {"renderer and a path", {"--renderer", "glow", "a.json"}, args({"a.json"}, "glow")},
      {"equals form between two paths",
       {"a.json", "--renderer=warp", "b.json"},
       args({"a.json", "b.json"}, "warp")},
      {"empty name after equals", {"--renderer="}, args({}, "")},
      {"last one wins", {"--renderer", "glow", "--renderer=wgpu"}, args({}, "wgpu")},
      {"the value may look like an option",
       {"--renderer", "--probe-graphics"},
       args({}, "--probe-graphics")},
      {"probe modes", {"--probe-graphics", "--probe-one", "glow"}, args({}, {}, "glow", true)},
      {"exact and case-sensitive",
       {"--Probe-Graphics", "--probe-graphicsx", "--probe-one=glow", "--verbose"},
       args({"--Probe-Graphics", "--probe-graphicsx", "--probe-one=glow", "--verbose"})},
      {"a path that isn't text stays raw", {not_text}, args({not_text})},
      {"a name that isn't text is mended, never a path",
       {"--renderer", not_text},
       args({}, "caf\xef\xbf\xbd")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = read_args(c.in);
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(*got, c.want);
  }
}

TEST(ReadArgs, AMissingNameStopsTheReading) {
  struct Case {
    Strings in;
    const char* error;
  };
  const Case cases[] = {
      {{"a.json", "--renderer"}, "--renderer takes a name: dx12, glow, warp or wgpu"},
      {{"--probe-one"}, "--probe-one takes a name"},
      // Nothing after the failing option is looked at: the later one would fail otherwise.
      {{"--renderer=glow", "--probe-one"}, "--probe-one takes a name"},
  };
  for (const Case& c : cases) {
    const auto got = read_args(c.in);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error(), c.error);
  }
}

using Named = std::optional<std::pair<std::string, std::string>>;

TEST(Environment, NewNameWinsAndTextMustBeUtf8) {
  struct Case {
    const char* name;
    std::optional<std::string> new_value, old_value;
    Named text;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"neither", {}, {}, {}, {}},
      {"new", "glow", "wgpu", Named{{"glow", "VANDREL_X"}}, "glow"},
      {"empty new falls to old", "", "glow", Named{{"glow", "GRIMSELL_X"}}, "glow"},
      {"both empty", "", "", {}, {}},
      {"new not text: the old isn't tried", not_text, "glow", {}, not_text},
      {"old not text: a path still", {}, not_text, {}, not_text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text_named(c.new_value, c.old_value, "VANDREL_X", "GRIMSELL_X"), c.text);
    EXPECT_EQ(new_or_old(c.new_value, c.old_value), c.path);
  }
}

// The readers on the real environment, with bytes a shell couldn't pass as text.
TEST(Environment, ReadsTheProcessVariables) {
  ::setenv("VANDREL_RENDERER", "", 1);
  ::setenv("GRIMSELL_RENDERER", "glow", 1);
  EXPECT_EQ(env_text_named("VANDREL_RENDERER", "GRIMSELL_RENDERER"),
            (Named{{"glow", "GRIMSELL_RENDERER"}}));
  ::setenv("VANDREL_TRIED", not_text.c_str(), 1);
  ::setenv("GRIMSELL_TRIED", "glow", 1);
  EXPECT_EQ(env_text("VANDREL_TRIED", "GRIMSELL_TRIED"), std::nullopt);
  ::unsetenv("VANDREL_TEST_JOBS");
  ::setenv("GRIMSELL_TEST_JOBS", not_text.c_str(), 1);
  EXPECT_EQ(env_new_or_old("VANDREL_TEST_JOBS", "GRIMSELL_TEST_JOBS"), not_text);
  for (const char* n : {"VANDREL_RENDERER", "GRIMSELL_RENDERER", "VANDREL_TRIED", "GRIMSELL_TRIED",
                        "GRIMSELL_TEST_JOBS"})
    ::unsetenv(n);
}

TEST(LogFile, LiesUnderHomeOrTheWorkingFolder) {
  EXPECT_EQ(log_file_from(false, "C:/x", "/home/u"), "/home/u/Vandrel Pro/start.log");
  EXPECT_EQ(log_file_from(false, std::nullopt, ""), "Vandrel Pro/start.log");
  EXPECT_EQ(log_file_from(false, std::nullopt, std::nullopt), "Vandrel Pro/start.log");
  EXPECT_EQ(log_file_from(true, "/lad", "/home/u"), "/lad/Vandrel Pro/start.log");
}

}  // namespace
}  // namespace app::start
