/*
 * Turns Ostrane's command line into a headless animation and runs it. ParseOstraneOptions fills a
 * HeadlessAnimation from CLI11 options and handles help and parse errors itself, leaving only an
 * exit code for them. RunOstraneHeadless runs the animation only when parsing produced one.
 */
#include "headless_run.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "support/program_errors.h"

namespace morvane {

OstraneRequest ParseOstraneOptions(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  CLI::App app{"ostrane: animates a window outline between two shapes written by Morvane"};
  HeadlessAnimation request;
  std::optional<std::string> into;
  bool noExample = false;
  // Both are needed, but checked after the parse, so that an unknown
  // option is what a mistyped line is told about.
  CLI::Option* initial =
      app.add_option("--initial", request.initial, "The initial position: a form or a .dat file");
  CLI::Option* final =
      app.add_option("--final", request.final, "The final position: a form or a .dat file");
  app.add_option("--into", into, "The form that receives the result")
      ->check(CLI::IsMember({"initial", "final"}));
  app.add_flag("--no-example", noExample, "Do not write the ExampleAnimate procedure");
  try {
    app.parse(argc, argv);
    for (CLI::Option* needed : {initial, final}) {
      if (needed->count() == 0) throw CLI::RequiredError(needed->get_name());
    }
  } catch (const CLI::CallForHelp& help) {
    // app.exit prints the usage to out and gives back the exit code that goes with the help
    // request.
    return {std::nullopt, app.exit(help, out, err)};
  } catch (const CLI::ParseError& error) {
    // A usage error is one line.
    WriteMessageLine(err, "ostrane", error.what());
    return {std::nullopt, error.get_exit_code()};
  }
  // The IsMember check lets only "initial" or "final" through, so anything else here means Final;
  // without --into, request.into keeps its default.
  if (into) request.into = *into == "initial" ? AnimationTarget::Initial : AnimationTarget::Final;
  // The flag is negative: the example is written unless --no-example is given.
  request.withExample = !noExample;
  return {request, 0};
}

int RunOstraneHeadless(int argc, char** argv) {
  const OstraneRequest request = ParseOstraneOptions(argc, argv, std::cout, std::cerr);
  if (!request.animation) return request.exitCode;
  return RunHeadlessAnimation(*request.animation, std::cerr);
}

}  // namespace morvane
