// The crash path, each case in a child process: the hook is process-wide and most cases end the
// process. The parent then reads what the child left on disk.
#include "app/crash.hpp"

#include "app/listing.hpp"
#include "app/recover.hpp"
#include "app/recover_writer.hpp"
#include "app/start_env.hpp"
#include "app/start_log.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace app::start {
namespace {

// The death test's own catch would stop an escaping exception: this lets it reach the
// terminate handler, as it would in the program.
template <class F>
void uncaught(F f) noexcept {
  f();
}

class CrashTest : public ::testing::Test {
protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");
    // An earlier start in this process (the start plan's tests) leaves the window marked open.
    forget_started();
  }

  // What the child leaves: the log's text and the recovery copy, if any.
  std::string log_text() const { return test::get_file(log); }
  bool copy_made() const { return std::filesystem::exists(copy); }
  // Lines of the one entry in the log after its head, without their indent.
  std::vector<std::string> detail_lines() const {
    std::vector<std::string> out;
    std::istringstream in(log_text());
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && !line.empty()) out.push_back(line.substr(3));
    return out;
  }
  std::string head() const {
    const std::string text = log_text();
    const auto colon = text.find(": ", text.find(long_version()));
    return text.substr(colon + 2, text.find('\n') - colon - 2);
  }

  test::TempDir t;
  std::filesystem::path log = t.path / "Vandrel Pro" / "start.log";
  recover::Names names{t / "a.json", "desk01", "b2b2b2"};
  std::filesystem::path copy = recover::numbered(names.file, names.desk, names.base, 0);
  const std::string held = "{\"unsaved\": true}";

  void hold() {
    static recover::Writer writer;
    writer.hold(names, std::make_shared<const std::string>(held));
  }
};

TEST_F(CrashTest, AFailedCheckLogsThenWritesTheRecoveryCopy) {
  const std::string here = std::source_location::current().file_name();
  const int line = __LINE__ + 1;
  auto broken = [] { check(1 + 1 == 3, "the sums went wrong"); };
  EXPECT_EXIT(
      {
        install_panic_hook(log, true);
        hold();
        uncaught(broken);
      },
      ::testing::KilledBySignal(SIGABRT), "panicked at .*crash_test.cpp:[0-9]+:[0-9]+: the sums");
  EXPECT_EQ(head(), "Stopped: a panic");
  const auto lines = detail_lines();
  ASSERT_EQ(lines.size(), 5u) << log_text();
  EXPECT_EQ(lines[0], "Panic: the sums went wrong");
  EXPECT_TRUE(lines[1].starts_with("At: " + here + ":" + std::to_string(line) + ":")) << lines[1];
  EXPECT_EQ(lines[2], "Thread: main");
  EXPECT_EQ(lines[3], "Window: not open yet (it was starting)");
  EXPECT_EQ(lines[4], "Graphics: not chosen yet");
  ASSERT_TRUE(copy_made());
  EXPECT_EQ(test::get_file(copy), held);
  // The entry is written before the copy.
  EXPECT_LE(std::filesystem::last_write_time(log), std::filesystem::last_write_time(copy));
}

TEST_F(CrashTest, ACatchingThreadLogsCaughtAndKeepsGoing) {
  EXPECT_EXIT(
      {
        install_panic_hook(log, true);
        // A crash nobody survives would be kept for the launch; the caught one mustn't replace it.
        try {
          fail("first");
        } catch (const Crashed&) {}
        std::filesystem::remove(copy);
        std::filesystem::remove(log);
        hold();
        std::thread row([] {
          ::pthread_setname_np(::pthread_self(), "home-row");
          CATCHING = true;
          try {
            fail("second");
          } catch (const Crashed&) {}
        });
        row.join();
        const auto kept = take_panic();
        const bool first = kept && kept->ends_with(": first");
        std::fprintf(stderr, "kept first: %s, then: %s\n", first ? "yes" : "no",
                     take_panic() ? "some" : "none");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "kept first: yes, then: none");
  EXPECT_EQ(head(), "Caught: a panic (Vandrel Pro kept going)");
  const auto lines = detail_lines();
  ASSERT_EQ(lines.size(), 5u) << log_text();
  EXPECT_EQ(lines[0], "Panic: second");
  EXPECT_EQ(lines[2], "Thread: home-row");
  EXPECT_EQ(lines[3], "Window: not open yet (it was starting)");
  EXPECT_FALSE(copy_made());
}

// A row whose reading throws costs only that row, and the log says so.
TEST_F(CrashTest, AHomeRowThatThrowsIsLoggedAsCaught) {
  EXPECT_EXIT(
      {
        install_panic_hook(log, true);
        hold();
        const std::vector<std::filesystem::path> paths{"a.json"};
        const auto rows = jobs::rows_with_fn<std::string>(
            paths,
            [](const std::filesystem::path&) -> std::string {
              throw std::runtime_error("bad row");
            },
            [](const std::filesystem::path&) { return std::string("broken"); });
        std::fprintf(stderr, "row: %s\n", rows.at(0).c_str());
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "row: broken");
  EXPECT_EQ(head(), "Caught: a panic (Vandrel Pro kept going)");
  ASSERT_FALSE(detail_lines().empty()) << log_text();
  EXPECT_EQ(detail_lines()[0], "Panic: bad row");
  EXPECT_FALSE(copy_made());
}

TEST_F(CrashTest, UncaughtExceptionsAndFatalSignals) {
  struct Case {
    const char* name;
    void (*crash)();
    int signal;
    const char* panic;
  };
  const Case cases[] = {
      {"an exception", [] { throw std::runtime_error("the list ran out"); }, SIGABRT,
       "Panic: the list ran out"},
      {"not an exception", [] { throw 7; }, SIGABRT, "Panic: (no words)"},
      {"a fatal signal", [] { std::raise(SIGSEGV); }, SIGSEGV, "Panic: the fatal signal SIGSEGV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(log);
    std::filesystem::remove(copy);
    EXPECT_EXIT(
        {
          install_panic_hook(log, true);
          hold();
          set_running(Renderer{Renderer::glow});
          mark_started();
          uncaught(c.crash);
        },
        ::testing::KilledBySignal(c.signal), "");
    EXPECT_EQ(head(), "Stopped: a panic");
    EXPECT_EQ(detail_lines(), (std::vector<std::string>{c.panic, "At: not known", "Thread: main",
                                                        "Window: open (it was running)",
                                                        "Graphics: OpenGL (glow)"}));
    EXPECT_TRUE(copy_made());
  }
}

TEST_F(CrashTest, TheCheckChildWritesNoLog) {
  EXPECT_EXIT(
      {
        install_panic_hook(log, false);
        hold();
        uncaught([] { fail("no log"); });
      },
      ::testing::KilledBySignal(SIGABRT), "panicked at .*: no log");
  EXPECT_FALSE(std::filesystem::exists(log));
  EXPECT_TRUE(copy_made());
}

}  // namespace
}  // namespace app::start
