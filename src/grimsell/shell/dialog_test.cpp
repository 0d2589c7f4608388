// The native dialog layer against stand-in dialog programs: small scripts that answer as zenity
// would (a path on the output and status 0, or status 1 for a cancel).
#include "grimsell/shell/dialog.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/core.h>

namespace grimsell::dialog {
namespace {

namespace fs = std::filesystem;

struct DialogTest : ::testing::Test {
  fs::path root;
  DialogTest() {
    std::random_device seed;
    root = fs::temp_directory_path() / fmt::format("grimsell-dialog-{}", seed());
    fs::create_directories(root);
  }
  ~DialogTest() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // A stand-in dialog program: records its arguments one a line, then runs `body`.
  std::string script(std::string_view body) const {
    const fs::path p = root / "zenity";
    std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (root / "args").string() << "'\n"
                     << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p.string();
  }
  std::string args() const {
    std::ifstream in(root / "args");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Whether a process still runs: a zombie that its new parent hasn't reaped yet counts as ended.
bool runs(pid_t pid) {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid));
  std::string line;
  if (!std::getline(stat, line)) return false;
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// The process id a stand-in wrote to `file`, once the whole line is there.
std::optional<pid_t> pid_in(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || in.eof()) return std::nullopt;  // no line feed yet
  return static_cast<pid_t>(std::stol(line));
}

// Waits for a process id to appear in `file`; a guard against a hang, not a measure of speed.
pid_t wait_for_pid(const fs::path& file) {
  for (int i = 0; i < 4000; ++i) {
    if (const auto pid = pid_in(file)) return *pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

// A process killed from elsewhere ends a moment later: waits, with a guard, for it to go.
bool still_runs(pid_t pid) {
  for (int i = 0; i < 400 && runs(pid); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return runs(pid);
}

// Polls until the dialog answers; a guard against a hang, not a measure of speed.
std::optional<fs::path> answer_of(const services::Pending& pending) {
  for (int i = 0; i < 4000; ++i) {
    if (auto answer = pending()) return *answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "the dialog never answered";
  return std::nullopt;
}

TEST(DialogArguments, FiltersListEachExtensionInBothCasesAndFoldersTakeNone) {
  struct Case {
    const char* name;
    Ask ask;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a picture",
       {"Choose the measure sheet", Filter{"Measure sheet (JPG or PNG)", {"jpg", "jpeg", "png"}},
        false},
       {"zenity", "--file-selection", "--title=Choose the measure sheet",
        "--file-filter=Measure sheet (JPG or PNG) | *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG"}},
      {"no filter",
       {"Pick a file", std::nullopt, false},
       {"zenity", "--file-selection", "--title=Pick a file"}},
      {"a folder",
       {"Pick a folder", Filter{"ignored", {"json"}}, true},
       {"zenity", "--file-selection", "--title=Pick a folder", "--directory"}},
  };
  for (const Case& c : cases) EXPECT_EQ(arguments(c.ask, "zenity"), c.expected) << c.name;
}

TEST_F(DialogTest, APathIsTheOutputLessItsLineFeedAsBytes) {
  // A name with blanks, a trailing blank and a byte that isn't UTF-8: only the line feed goes.
  const std::string picked = "/jobs/Smith \xff kitchen .json";
  const std::string program =
      script(fmt::format("while [ ! -e '{}' ]; do sleep 0.01; done\nprintf '%s\\n' '{}'",
                         (root / "go").string(), picked));
  int wakes = 0;
  wake_with([&wakes] { ++wakes; });
  // A title a shell would act on reaches the program as it is.
  const services::Pending pending =
      start({"Open; $(touch x) 'a' job", Filter{"Job file", {"json"}}, false}, program);
  // The stand-in waits for the go-ahead, so the dialog is open for sure.
  EXPECT_EQ(pending(), std::nullopt);
  std::ofstream(root / "go") << "";
  EXPECT_EQ(answer_of(pending), fs::path(picked));
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(note_of(pending), std::nullopt);
  EXPECT_EQ(args(),
            "--file-selection\n--title=Open; $(touch x) 'a' job\n--file-filter=Job file | *.json "
            "*.JSON\n");
  wake_with({});
}

TEST_F(DialogTest, CancelAndEmptyAnswersGiveNoPath) {
  for (const char* body : {"exit 1", "printf 'x.json\\n'; exit 1", "exit 0", "exit 5"}) {
    const services::Pending pending = start({"Open a job", std::nullopt, false}, script(body));
    EXPECT_EQ(answer_of(pending), std::nullopt) << body;
    EXPECT_EQ(note_of(pending), std::nullopt) << body;
  }
}

TEST_F(DialogTest, AMissingProgramIsCancelledAtOnceWithTheSentence) {
  const services::Pending pending =
      start({"Open a job", std::nullopt, false}, (root / "no-such-zenity").string());
  EXPECT_EQ(pending(), std::optional<std::optional<fs::path>>(std::optional<fs::path>()));
  EXPECT_EQ(note_of(pending), std::string(missing_words));
  // A pending result made elsewhere carries no sentence.
  EXPECT_EQ(note_of([] { return std::optional<std::optional<fs::path>>(); }), std::nullopt);
}

TEST_F(DialogTest, ADialogDroppedWhileOpenEndsWithEverythingItStarted) {
  // The stand-in leaves a child of its own holding the output pipe, as a helper process might.
  const std::string program =
      script(fmt::format("echo $$ > '{}'\nsleep 100\necho /late.json", (root / "pid").string()));
  pid_t pid = 0;
  {
    const services::Pending pending = start({"Open a job", std::nullopt, false}, program);
    pid = wait_for_pid(root / "pid");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(pending(), std::nullopt);
  }
  // Reaped: the process is gone, not a zombie waiting on us.
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST_F(DialogTest, ADialogThatEndedWhileItsChildHoldsThePipeIsDroppedWithoutWaiting) {
  const std::string program =
      script(fmt::format("echo $$ > '{}'\nsleep 100 &\necho $! > '{}'\nexit 0",
                         (root / "pid").string(), (root / "child").string()));
  pid_t pid = 0, child = 0;
  {
    const services::Pending pending = start({"Open a job", std::nullopt, false}, program);
    child = wait_for_pid(root / "child");
    pid = pid_in(root / "pid").value_or(0);
    ASSERT_GT(pid, 0);
    ASSERT_GT(child, 0);
    // The dialog is reaped by the poll, but its answer isn't complete while the pipe is held.
    for (int i = 0; i < 4000 && ::kill(pid, 0) == 0; ++i) {
      EXPECT_EQ(pending(), std::nullopt);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(pending(), std::nullopt);
  }
  EXPECT_FALSE(still_runs(child));
}

TEST_F(DialogTest, TheSystemJobPickerAsksForOneJobFile) {
  const std::string saved = program();
  program() = script("printf '/jobs/a.json\\n'");
  const services::Pending pending = shell::openjob::system_job_picker();
  EXPECT_EQ(answer_of(pending), fs::path("/jobs/a.json"));
  EXPECT_EQ(args(),
            "--file-selection\n--title=Open a job\n--file-filter=Job file | *.json *.JSON\n");
  program() = saved;
}

}  // namespace
}  // namespace grimsell::dialog
