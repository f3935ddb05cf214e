#pragma once
// The headless player's protocol: one command a line, one line of JSON an answer. The tests use it in
// process.
#include <string>

#include "app/app.h"

namespace wg::app {

class Driver {
 public:
  explicit Driver(App& app) : app_(app) {}
  // Runs one command and answers its JSON line.
  std::string Execute(const std::string& line);

 private:
  App& app_;
};

}  // namespace wg::app
