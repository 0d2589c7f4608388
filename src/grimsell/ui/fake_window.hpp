// A window for tests: the test sets what it reports, and it records every command in order.
#pragma once

#include "grimsell/ui/window.hpp"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace grimsell::ui {

// Commands are only appended to `commands` and leave `now` and `scale` alone, so a test that wants
// one to take effect changes those itself. Repaint requests go to `repaints` instead, so their
// order relative to the commands isn't kept.
class FakeWindow : public Window {
public:
  struct Command {
    enum Kind { Title, InnerSize, OuterPosition, Focus, Close, CancelClose };
    Kind kind;
    Vec value;
    std::string text;
    friend bool operator==(const Command&, const Command&) = default;
  };

  Frame now;
  Zoom scale;
  std::vector<Command> commands;
  std::vector<double> repaints;
  std::shared_ptr<std::atomic<int>> wakes = std::make_shared<std::atomic<int>>(0);

  const Frame& frame() const override { return now; }
  Zoom zoom() const override { return scale; }
  void set_title(std::string_view title) override {
    commands.push_back({Command::Title, {}, std::string(title)});
  }
  void set_inner_size(Vec size) override { commands.push_back({Command::InnerSize, size, {}}); }
  void set_outer_position(Vec at) override { commands.push_back({Command::OuterPosition, at, {}}); }
  void focus() override { commands.push_back({Command::Focus, {}, {}}); }
  void close() override { commands.push_back({Command::Close, {}, {}}); }
  void cancel_close() override { commands.push_back({Command::CancelClose, {}, {}}); }
  void repaint_after(double seconds) override { repaints.push_back(seconds); }
  std::function<void()> waker() override {
    // The callback shares ownership of the counter, so it can still be called once the window is
    // gone, and the atomic count allows calls from several threads.
    return [w = wakes] { ++*w; };
  }
};

}  // namespace grimsell::ui
