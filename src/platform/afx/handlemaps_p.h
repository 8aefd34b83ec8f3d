// Which framework object stands for a handle (windows, menus).
#pragma once

#include <memory>
#include <unordered_map>

namespace zu::afx {

// The permanent objects, attached by creation or Attach, and the temporary ones that
// FromHandle makes for a handle no object holds; those live until DeleteTempMap.
template <class H, class T>
struct HandleMaps {
  std::unordered_map<H, T*> permanent;
  std::unordered_map<H, std::unique_ptr<T>> temporary;

  T* Permanent(H h) const {
    auto it = permanent.find(h);
    return it == permanent.end() ? nullptr : it->second;
  }
  T* Temporary(H h) const {
    auto it = temporary.find(h);
    return it == temporary.end() ? nullptr : it->second.get();
  }
  T* AddTemporary(H h, std::unique_ptr<T> o) {
    T* raw = o.get();
    temporary.emplace(h, std::move(o));
    return raw;
  }
  // release(object) first takes each temporary object's handle away, so that deleting the
  // object leaves the handle alone.
  template <class Release>
  void DeleteTemporaries(Release release) {
    for (auto& entry : temporary) release(*entry.second);
    temporary.clear();
  }
  // Ends h's permanent entry when it is o's.
  void ErasePermanent(H h, const T* o) {
    auto it = permanent.find(h);
    if (it != permanent.end() && it->second == o) permanent.erase(it);
  }
};

}  // namespace zu::afx
