// 32-bit handle tables.
//
// Every handle the layer hands out comes from one process-wide counter, so a handle is
// never reused within a process and a handle of one kind is never valid as another kind.
// The counter starts above 0xFFFF: window handles must stay out of 1..32000, where the
// chart registry numbers windowless objects.
#pragma once

#include <zodorodu_types.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zu::kernel {

// The next unused handle value; never 0 and never below 0x10000.
HANDLE NewHandleValue();

// Safe to use from several threads: each call holds the table's own lock, which is never
// held while an object is destroyed (a destructor may use the table again).
template <class T>
class HandleTable {
 public:
  // Enters an object and answers its new handle (0 for a null object).
  HANDLE Add(std::shared_ptr<T> object) {
    if (!object) return 0;
    HANDLE h = NewHandleValue();
    std::lock_guard<std::mutex> guard(lock_);
    items_.emplace(h, std::move(object));
    return h;
  }
  template <class... Args>
  HANDLE Emplace(Args&&... args) {
    return Add(std::make_shared<T>(std::forward<Args>(args)...));
  }
  // The object behind a handle, or null for 0, a stale or a foreign handle.
  T* Get(HANDLE h) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = items_.find(h);
    return it == items_.end() ? nullptr : it->second.get();
  }
  std::shared_ptr<T> Share(HANDLE h) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = items_.find(h);
    return it == items_.end() ? nullptr : it->second;
  }
  bool Contains(HANDLE h) const {
    std::lock_guard<std::mutex> guard(lock_);
    return items_.count(h) != 0;
  }
  // Removes the entry; the object lives on while someone still shares it.
  bool Remove(HANDLE h) {
    std::shared_ptr<T> gone;  // released after the lock
    std::lock_guard<std::mutex> guard(lock_);
    auto it = items_.find(h);
    if (it == items_.end()) return false;
    gone = std::move(it->second);
    items_.erase(it);
    return true;
  }
  std::size_t size() const {
    std::lock_guard<std::mutex> guard(lock_);
    return items_.size();
  }
  // Handles in no particular order, copied so that the callback may remove entries.
  std::vector<HANDLE> Handles() const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<HANDLE> out;
    out.reserve(items_.size());
    for (const auto& kv : items_) out.push_back(kv.first);
    return out;
  }

 private:
  mutable std::mutex lock_;
  std::unordered_map<HANDLE, std::shared_ptr<T>> items_;
};

}  // namespace zu::kernel
