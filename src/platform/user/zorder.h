// An ordered list of window handles in which a handle is found, inserted and removed in
// constant time: a window's children in z-order, the top-level windows, the windows a window
// owns. Destroying a window touches only its own entries, whatever the number of windows.
#pragma once

#include <zodorodu_types.h>

#include <iterator>
#include <list>
#include <unordered_map>
#include <vector>

namespace zu::user {

class ZOrder {
 public:
  using List = std::list<HWND>;
  using const_iterator = List::const_iterator;
  using const_reverse_iterator = List::const_reverse_iterator;

  const_iterator begin() const { return order_.begin(); }
  const_iterator end() const { return order_.end(); }
  const_reverse_iterator rbegin() const { return order_.rbegin(); }
  const_reverse_iterator rend() const { return order_.rend(); }
  bool empty() const { return order_.empty(); }
  std::size_t size() const { return order_.size(); }
  HWND front() const { return order_.front(); }
  HWND back() const { return order_.back(); }
  bool contains(HWND h) const { return where_.count(h) != 0; }

  // Each insertion first takes the handle out of where it was.
  void push_front(HWND h) { Place(order_.begin(), h); }
  void push_back(HWND h) { Place(order_.end(), h); }
  // After `after`; at the front when `after` is not in the list (or is h itself).
  void insert_after(HWND after, HWND h) {
    erase(h);
    auto it = where_.find(after);
    Place(it == where_.end() ? order_.begin() : std::next(it->second), h);
  }
  void erase(HWND h) {
    auto it = where_.find(h);
    if (it == where_.end()) return;
    order_.erase(it->second);
    where_.erase(it);
  }
  // The neighbours of a handle in the list (0 at either end or when it is not in it).
  HWND next(HWND h) const {
    auto it = where_.find(h);
    if (it == where_.end()) return 0;
    auto n = std::next(it->second);
    return n == order_.end() ? 0 : *n;
  }
  HWND prev(HWND h) const {
    auto it = where_.find(h);
    if (it == where_.end() || it->second == order_.begin()) return 0;
    return *std::prev(it->second);
  }
  std::vector<HWND> vector() const { return std::vector<HWND>(order_.begin(), order_.end()); }
  void clear() {
    order_.clear();
    where_.clear();
  }

 private:
  void Place(List::iterator at, HWND h) {
    auto it = where_.find(h);
    if (it != where_.end()) {
      if (it->second == at) return;
      order_.erase(it->second);
      where_.erase(it);
    }
    where_[h] = order_.insert(at, h);
  }

  List order_;
  std::unordered_map<HWND, List::iterator> where_;
};

}  // namespace zu::user
