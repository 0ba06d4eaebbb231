#pragma once
#include <functional>

namespace veltrano::testing {

// Kill-point runs: `step` runs in a child process that is killed (SIGKILL) just before its
// n-th change to the file system (a create, a write, a truncation, a rename, a removal), for
// n = 0, 1, 2, ... until a run gets through without being killed. Before each run `setup` lays
// the files out anew; after it, `check(n, finished)` looks at what the run left (finished is
// true only for the last, unkilled run). Returns the number of changes the whole step makes, or -1
// when a run ended in another way (the step failed).
int ForEachKillPoint(const std::function<void()>& setup, const std::function<void()>& step,
                     const std::function<void(int n, bool finished)>& check);

}  // namespace veltrano::testing
