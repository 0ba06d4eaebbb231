#pragma once
#include <cstdint>

// Key codes of the toolkit turned into ours (platform/res/Keys.h) and back, for the key
// dispatcher and the key-state queries.
namespace wxhost {

// Our key code for a toolkit key code of a key-down or key-up event; 0 when we have none.
std::uint32_t KeyFromNative(int nativeKeyCode);

// The toolkit key code to ask the key state of for our key code; 0 when there is none.
int NativeFromKey(std::uint32_t key);

}  // namespace wxhost
