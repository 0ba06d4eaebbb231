#pragma once
// How much of a sweep a run takes. The tests that check a property over many sizes (the outline,
// ordinary-size and pitch sweeps, the reference drawings) run whole in an optimised build and as
// a seeded sample under the sanitizers, where every drawing costs several times as much: the
// sample's share is the build's (100 % unless it is sanitized), VELTRANO_SWEEP_SHARE (percent)
// overrides it, and VELTRANO_SWEEP_SEED picks another sample.
#include <string_view>

namespace testsample {

// The share in percent, 1 to 100.
int Share();
// Whether this run takes every case.
bool Whole();
// How many of whole cases the run takes: at least one when whole is not zero.
int Count(int whole);
// Whether the case of that name is in the sample: the same cases every run of a seed.
bool Takes(std::string_view name);

}  // namespace testsample
