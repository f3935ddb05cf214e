#pragma once
// The engine log. Errors are counted so that the headless player and the tests can report them.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <vector>

namespace wg::log {

void Trace(const std::string& message);  // shown only with --verbose
void Info(const std::string& message);
void Warn(const std::string& message);
// An error is a caught exception or a thing that should exist and does not.
void Error(const std::string& message);

void SetVerbose(bool verbose);
// Errors since the last call (the headless player reports them with each answer).
std::vector<std::string> TakeErrors();
size_t ErrorCount();

}  // namespace wg::log
