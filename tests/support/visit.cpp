/*
 * Runs the program on its own thread but lets one side go at a time, by passing a turn under a
 * mutex. The program gives the turn back from the host's on_script_end or when it finishes, and
 * Resume hands it over again. This alternation lets both threads use the host without further
 * locks.
 */
#include "support/visit.h"

#include "pc/code_page.h"

namespace support {
namespace {

struct VisitEnded {};

}  // namespace

std::vector<pc::Key> KeysOf(pc::Key key) { return {key}; }

std::vector<pc::Key> KeysOf(std::string_view utf8) {
  const std::string text = pc::FromUtf8(utf8).value();
  std::vector<pc::Key> keys(text.size());
  std::ranges::transform(text, keys.begin(), pc::CharacterKey);
  return keys;
}

std::vector<pc::Key> KeysOf(const std::vector<pc::Key>& keys) { return keys; }

Visit::Visit(ScriptedHost& host, std::function<int()> program) : host_(host) {
  host_.on_script_end = [this] {
    PassTurnTo(Turn::Test);
    AwaitTurn(Turn::Program);
    // Thrown on the program's thread from inside its wait for a key, so its stack unwinds and the
    // destructor can join.
    if (ending_) throw VisitEnded{};
  };
  thread_ = std::thread([this, run = std::move(program)] {
    try {
      exit_code_ = run();
    } catch (const VisitEnded&) {
    }
    PassTurnTo(Turn::Test);
  });
  AwaitTurn(Turn::Test);
}

Visit::~Visit() {
  ending_ = true;
  Resume();
  thread_.join();
  host_.on_script_end = nullptr;
}

void Visit::Wait(pc::Time duration) {
  host_.Linger(duration);
  Resume();
}

void Visit::Resume() {
  // A finished program never gives the turn back, so waiting for it would hang.
  if (exit_code_) return;
  PassTurnTo(Turn::Program);
  AwaitTurn(Turn::Test);
}

void Visit::PressEach(const std::vector<pc::Key>& keys) {
  for (const pc::Key key : keys) TypeAhead(key);
}

void Visit::SendAll(const std::vector<pc::Key>& keys) {
  for (const pc::Key key : keys) host_.Send(key);
}

void Visit::PassTurnTo(Turn turn) {
  const std::scoped_lock lock(mutex_);
  turn_ = turn;
  turn_passed_.notify_one();
}

void Visit::AwaitTurn(Turn turn) {
  std::unique_lock lock(mutex_);
  turn_passed_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace support
