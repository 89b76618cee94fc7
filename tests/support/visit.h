#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "support/scripted_host.h"

namespace support {

// The keys that a key or a UTF-8 text stands for.
std::vector<pc::Key> KeysOf(pc::Key key);
std::vector<pc::Key> KeysOf(std::string_view utf8);
std::vector<pc::Key> KeysOf(const std::vector<pc::Key>& keys);

inline std::vector<pc::Key> Times(int count, pc::Key key) { return std::vector(count, key); }

// A program under the hands of a test, which reads from top to bottom: press keys, look, press
// more. The two take turns, so while the test runs the program stands waiting for a key.
//
// A visit that ends unwinds the program, so it must end before whatever the program uses.
class Visit {
 public:
  // Runs the program until it first waits for a key.
  Visit(ScriptedHost& host, std::function<int()> program);
  ~Visit();

  // Presses keys and texts one key at a time, each when the program has dealt with the one before.
  void Press(const auto&... inputs) { (PressEach(KeysOf(inputs)), ...); }

  // Has all the keys in the buffer at once.
  void TypeAhead(const auto&... inputs) {
    (SendAll(KeysOf(inputs)), ...);
    Resume();
  }

  // Lets time pass without a key.
  void Wait(pc::Time duration);

  // Runs the program until it has used up the host's script.
  void Resume();

  // None while the program runs.
  std::optional<int> exit_code() const { return exit_code_; }

 private:
  enum class Turn { Test, Program };

  void PressEach(const std::vector<pc::Key>& keys);
  void SendAll(const std::vector<pc::Key>& keys);
  void PassTurnTo(Turn turn);
  void AwaitTurn(Turn turn);

  ScriptedHost& host_;
  std::mutex mutex_;
  std::condition_variable turn_passed_;
  Turn turn_ = Turn::Program;
  bool ending_ = false;
  std::optional<int> exit_code_;
  std::thread thread_;
};

}  // namespace support
