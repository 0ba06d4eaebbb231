#pragma once
#include <cassert>

#include "platform/core/ObjArray.h"

namespace doc {

// Record i of a list: callers keep indexes in range; one outside asserts in debug builds and
// yields no record in release builds.
template <class T>
T* RecordAt(const platform::ObjArray<T>& list, int i) {
    assert(i >= 0 && i < list.GetSize());
    if (i < 0 || i >= list.GetSize()) return nullptr;
    return list.GetAt(i);
}

}  // namespace doc
