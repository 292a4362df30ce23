// riftshot: picks a front-end from the command line and the machine, then
// runs the game on it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  rift::ParseResult parsed = rift::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(rift::HelpText().c_str(), stdout);
    return 0;
  }
  return rift::RunApp(parsed.options);
}
