#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace platform {

// An ordered array that owns its records and hands them out by pointer. The unchecked
// accessors behave like the record arrays the drawing code indexes directly; GetAtChecked
// raises InvalidArgError for an index outside the array.
template <class T>
class ObjArray {
  public:
    ObjArray() = default;
    ObjArray(ObjArray&&) noexcept = default;
    ObjArray& operator=(ObjArray&&) noexcept = default;
    ObjArray(const ObjArray&) = delete;
    ObjArray& operator=(const ObjArray&) = delete;

    int GetSize() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    // Appends and returns the new index.
    int Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return GetSize() - 1;
    }
    T* GetAt(int i) const { return items_[static_cast<std::size_t>(i)].get(); }
    T* GetAtChecked(int i) const {
        if (i < 0 || i >= GetSize()) throw InvalidArgError();
        return GetAt(i);
    }
    T* operator[](int i) const { return GetAt(i); }

    void InsertAt(int i, std::unique_ptr<T> item) {
        items_.insert(items_.begin() + i, std::move(item));
    }
    // Removes and deletes the record; later records move forward.
    void RemoveAt(int i) { items_.erase(items_.begin() + i); }
    // Removes the record without deleting it.
    std::unique_ptr<T> Detach(int i) {
        std::unique_ptr<T> out = std::move(items_[static_cast<std::size_t>(i)]);
        items_.erase(items_.begin() + i);
        return out;
    }
    void RemoveAll() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace platform
