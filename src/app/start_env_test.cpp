/*
 * Runs tables of arguments and values through the functions that read the command line and choose
 * between variables, then repeats a few choices on the real process environment. Most cases pass
 * their values in as arguments and so leave the process untouched. The tests that call setenv
 * change state shared by the whole process, so they unset or restore their variables before they
 * end.
 */
#include "app/start_env.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace app::start {
namespace {

using Strings = std::vector<std::string>;
// The byte 0xE9 opens a three-byte sequence in UTF-8 and nothing follows it here, so a strict
// decoder must refuse the string.
const std::string not_text = "caf\xe9";  // Latin-1, not UTF-8

// The defaults are those of an empty command line, so a row names just what differs. An absent
// renderer ({}) and an empty one ("") are different results.
Args args(Strings paths, std::optional<std::string> renderer = std::nullopt,
          std::optional<std::string> probe_one = std::nullopt, bool probe_graphics = false) {
  return Args{std::move(paths), std::move(renderer), std::move(probe_one), probe_graphics};
}

// Whole Args values are compared, so a row also proves that the fields it doesn't name kept their
// defaults.
TEST(ReadArgs, OptionsAndPaths) {
  struct Case {
    const char* name;
    Strings in;
    Args want;
  };
  // The equals form belongs to --renderer alone: "--probe-one=glow" ends up among the paths. A
  // separate value is taken whatever it looks like, so "--renderer --probe-graphics" leaves
  // probe_graphics false. In the mended name the bad byte becomes U+FFFD, which is the three bytes
  // EF BF BD.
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

// A result holds either the arguments or the sentence, so the path read before the failing option
// isn't handed back.
TEST(ReadArgs, AMissingNameStopsTheReading) {
  struct Case {
    Strings in;
    const char* error;
  };
  // An option at the very end has no value to take. That differs from "--renderer=", which
  // succeeds with an empty name.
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

// Each row goes to both functions because they make the same choice but part on bytes that aren't
// UTF-8: text_named gives none, new_or_old gives the bytes as they are.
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
  // The current variable is set but empty, so the older one is used, and the returned name must
  // say so.
  EXPECT_EQ(env_text_named("VANDREL_RENDERER", "GRIMSELL_RENDERER"),
            (Named{{"glow", "GRIMSELL_RENDERER"}}));
  ::setenv("VANDREL_TRIED", not_text.c_str(), 1);
  ::setenv("GRIMSELL_TRIED", "glow", 1);
  // The current variable isn't empty and is therefore chosen; failing as text afterwards doesn't
  // bring "glow" back in.
  EXPECT_EQ(env_text("VANDREL_TRIED", "GRIMSELL_TRIED"), std::nullopt);
  ::unsetenv("VANDREL_TEST_JOBS");
  ::setenv("GRIMSELL_TEST_JOBS", not_text.c_str(), 1);
  EXPECT_EQ(env_new_or_old("VANDREL_TEST_JOBS", "GRIMSELL_TEST_JOBS"), not_text);
  // EXPECT failures don't leave the function, so this clean-up runs even after a failed check and
  // later tests don't see these variables.
  for (const char* n : {"VANDREL_RENDERER", "GRIMSELL_RENDERER", "VANDREL_TRIED", "GRIMSELL_TRIED",
                        "GRIMSELL_TEST_JOBS"})
    ::unsetenv(n);
}

// The local app folder follows the XDG rules for state files: XDG_STATE_HOME only when it is an
// absolute path, else HOME/.local/state; never the home folder's visible "Vandrel Pro".
TEST(LocalFolder, LiesUnderTheStateFolder) {
  using O = std::optional<std::string>;
  const struct {
    O state, home;
    const char* folder;
  } cases[] = {
      {std::nullopt, "/home/u", "/home/u/.local/state/Vandrel Pro"},
      {"/var/st", "/home/u", "/var/st/Vandrel Pro"},
      {"/var/st/", "/home/u", "/var/st/Vandrel Pro"},
      {"", "/home/u", "/home/u/.local/state/Vandrel Pro"},      // empty: ignored
      {"st", "/home/u", "/home/u/.local/state/Vandrel Pro"},    // relative: ignored
      {"./st", "/home/u", "/home/u/.local/state/Vandrel Pro"},  // relative: ignored
      {"/var/st", std::nullopt, "/var/st/Vandrel Pro"},
      {"st", "", "Vandrel Pro"},
      {std::nullopt, std::nullopt, "Vandrel Pro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.state.value_or("(unset)") << " " << c.home.value_or("(unset)"));
    // Both sides are normalised by text alone, so none of these folders has to exist.
    EXPECT_EQ(local_folder_from(c.state, c.home).lexically_normal(),
              std::filesystem::path(c.folder).lexically_normal());
    // With false as first argument the "C:/x" value must have no effect on the path.
    EXPECT_EQ(log_file_from(false, "C:/x", c.state, c.home).parent_path(),
              local_folder_from(c.state, c.home));
  }
  EXPECT_EQ(log_file_from(true, "/lad", "/var/st", "/home/u"), "/lad/Vandrel Pro/start.log");
  EXPECT_EQ(old_local_folder_from("/home/u"), std::filesystem::path("/home/u/Vandrel Pro"));
  // An empty HOME counts as unset; joined as it is, it would give a relative folder.
  EXPECT_EQ(old_local_folder_from(""), std::nullopt);
  EXPECT_EQ(old_local_folder_from(std::nullopt), std::nullopt);
}

TEST(LocalFolder, ReadsTheProcessVariables) {
  // Copies are taken before the first setenv, so the values the test run started with can be put
  // back at the end.
  const std::optional<std::string> state = env("XDG_STATE_HOME"), home = env("HOME");
  ::setenv("HOME", "/home/u", 1);
  ::setenv("XDG_STATE_HOME", "/var/st", 1);
  EXPECT_EQ(local_folder(), std::filesystem::path("/var/st/Vandrel Pro"));
  EXPECT_EQ(log_file(), std::filesystem::path("/var/st/Vandrel Pro/start.log"));
  ::unsetenv("XDG_STATE_HOME");
  // The answer changes within one process, so local_folder has to read the environment on each
  // call and can't keep its first result.
  EXPECT_EQ(local_folder(), std::filesystem::path("/home/u/.local/state/Vandrel Pro"));
  for (const auto& [name, value] : {std::pair{"XDG_STATE_HOME", state}, std::pair{"HOME", home}}) {
    // A variable that was unset is unset again, not left set to an empty value.
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
}

}  // namespace
}  // namespace app::start
