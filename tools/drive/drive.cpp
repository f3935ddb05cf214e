// wordgarden-drive: the real app on a hand-cranked clock, with no display or sound device. It reads one
// command a line and answers each with one line of JSON (see the README for the commands).
#include <iostream>
#include <string>

#include "app/app.h"
#include "app/driver.h"

int main(int argc, char** argv) {
  wg::app::Options options;
  if (auto status = wg::app::Parse(argc, argv, options, true)) return *status;
  wg::app::App app(options, wg::app::App::Mode::Headless);
  app.Start();
  wg::app::Driver driver(app);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << driver.Execute(line) << std::endl;
    if (app.GetEngine().QuitRequested()) break;
  }
  return 0;
}
