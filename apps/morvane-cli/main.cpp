// morvane-cli: the editor's core from the command line.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"morvane-cli: shape files from the command line"};
  app.require_subcommand(0, 1);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
