// wordgarden: the app in a real window.
#include "app/app.h"

int main(int argc, char** argv) {
  wg::app::Options options;
  if (auto status = wg::app::Parse(argc, argv, options)) return *status;
  wg::app::App app(options, wg::app::App::Mode::Window);
  return app.RunWindow();
}
