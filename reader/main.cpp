/*
 * Runs the reader on a machine with an SDL host; a host that lacks a display turns the exit code
 * into a failure.
 */
#include <cstdlib>

#include "host/sdl_host.h"
#include "reader/command_line.h"
#include "reader/program.h"

int main(int argc, char** argv) {
  host::SdlHost host("Kelvano Reader");
  pc::Machine machine(pc::ShippedConfig(), host);
  const int exit_code = reader::RunReader(machine, reader::CommandTail({argv + 1, argv + argc}));
  return host.lacks_display() ? EXIT_FAILURE : exit_code;
}
