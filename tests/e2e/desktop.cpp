/*
 * Runs programs under a private X server so that tests can press keys and read pixels. The server
 * starts first, in a temporary directory where it leaves its display number, log and screen. Key
 * presses and window commands then each run xdotool on that display and wait for its end. Waiting
 * is polling, with a limit of 20 seconds each time.
 */
#include "desktop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int Width = 1400;
constexpr int Height = 1000;
constexpr const char* FindWindow = "search --sync --onlyvisible --name Kelvano ";

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(const std::string& command) : pid_(::fork()) {
  if (pid_ < 0) throw std::runtime_error("cannot start " + command);
  if (pid_ > 0) return;
  ::execlp("sh", "sh", "-c", command.c_str(), nullptr);
  ::_exit(127);
}

Process::~Process() {
  if (!running_) return;
  Signal(SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

void Process::Signal(int number) const { ::kill(pid_, number); }

std::optional<int> Process::ExitCode() {
  int status = 0;
  // A timeout leaves running_ true, so the destructor still kills and reaps the child. Once
  // reaped, its pid may go to another process and must not be signalled.
  running_ = !Eventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; });
  if (running_ || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

Desktop::Desktop()
    : server_("cd '" + directory_.path().string() +
              "' && exec Xvfb -displayfd 1 -noreset -fbdir . -screen 0 " + std::to_string(Width) +
              "x" + std::to_string(Height) + "x24 >number 2>log") {
  // The number is complete only once its newline is there; without that check, 12 could be read as
  // 1.
  if (!Eventually([&] {
        return directory_.Has("number") && directory_.ReadText("number").ends_with('\n');
      })) {
    throw std::runtime_error("Xvfb did not start: " + directory_.ReadText("log"));
  }
  name_ = ":" + std::to_string(std::stoi(directory_.ReadText("number")));
}

Desktop::~Desktop() {
  // SIGTERM, unlike the SIGKILL of Process's destructor, lets the X server remove its lock file
  // and socket.
  server_.Signal(SIGTERM);
  server_.ExitCode();
}

void Desktop::TakeWindow() const {
  Xdotool(std::string(FindWindow) + "windowmove 0 0 windowfocus --sync");
}

void Desktop::ResizeWindow(int width, int height) const {
  Xdotool(FindWindow + ("windowsize " + std::to_string(width)) + " " + std::to_string(height));
}

void Desktop::Press(const std::string& keys) const { Xdotool("key " + keys); }

void Desktop::Type(const std::string& text) const { Xdotool("type '" + text + "'"); }

// The server keeps its screen in a file that ends with the pixels, four bytes each.
std::uint32_t Desktop::Colour(int x, int y) const {
  std::ifstream screen(directory_.path() / "Xvfb_screen0", std::ios::binary);
  // Counting from the end skips the header whatever its length: pixel (0, 0) lies 5,600,000 bytes
  // before the end, and (1399, 999) takes the last 4.
  screen.seekg(4 * ((y - Height) * Width + x), std::ios::end);
  std::uint32_t pixel = 0;
  screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
  return pixel & 0xFFFFFF;
}

bool Desktop::EventuallyShows(int x, int y, std::uint32_t colour) const {
  return Eventually([&] { return Colour(x, y) == colour; });
}

void Desktop::Xdotool(const std::string& arguments) const {
  if (Process("DISPLAY=" + name_ + " exec xdotool " + arguments).ExitCode() != 0) {
    throw std::runtime_error("xdotool failed: " + arguments);
  }
}

}  // namespace e2e
