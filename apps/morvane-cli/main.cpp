// morvane-cli: the editor's core from the command line, for build scripts
// and checks.
#include <iostream>

#include "cli_parser.h"
#include "support/program_errors.h"

int main(int argc, char** argv) {
  return morvane::RunReportingFailures("morvane-cli", [&] {
    const morvane::cli::CliRequest request =
        morvane::cli::ParseCliArguments(argc, argv, std::cout, std::cerr);
    return request.action ? request.action() : request.exitCode;
  });
}
