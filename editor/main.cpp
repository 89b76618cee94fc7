/*
 * Runs the editor in a window, or exits with failure if none opens.
 */
#include <cstdlib>

#include "editor/program.h"
#include "host/sdl_host.h"

int main() {
  host::SdlHost host("Kelvano Editor");
  if (!host.OpenWindow()) return EXIT_FAILURE;
  pc::Machine machine(pc::ShippedConfig(), host);
  editor::Editor editor(machine);
  editor::RunEditor(editor);
  return EXIT_SUCCESS;
}
