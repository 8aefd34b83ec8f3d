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

  // FromHandle: the permanent object, else the temporary one, else for a live handle (valid)
  // a new temporary object that make builds; null for none.
  template <class Valid, class Make>
  T* FromHandle(H h, Valid valid, Make make) {
    if (!h) return nullptr;
    if (T* o = Permanent(h)) return o;
    if (T* o = Temporary(h)) return o;
    if (!valid(h)) return nullptr;
    return AddTemporary(h, make());
  }
  // Attach: o, which holds no handle (held), takes a live one that no object holds.
  template <class Valid>
  bool Attach(T* o, H& held, H h, Valid valid) {
    if (!h || held || !valid(h) || Permanent(h)) return false;
    held = h;
    permanent[h] = o;
    return true;
  }
  // Detach: o gives its handle up and answers it.
  H Detach(const T* o, H& held) {
    H h = held;
    if (h) ErasePermanent(h, o);
    held = 0;
    return h;
  }
};

}  // namespace zu::afx
