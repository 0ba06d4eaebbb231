#pragma once
#include <string>
#include <vector>

namespace platform::svc {

// Starts a program found on PATH with exactly these arguments (argv[0] first), never through a
// shell, and does not wait for it: a background thread reaps it when it ends. False when it
// could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace platform::svc
