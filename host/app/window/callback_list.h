// Registered callbacks, which may come and go while they are being called.

#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace vantor::app {

template <typename Callback>
class CallbackList {
 public:
  bool IsEmpty() const { return callbacks_.empty(); }

  void Add(Callback& callback) {
    if (!Has(&callback)) callbacks_.push_back(&callback);
  }
  void Remove(Callback& callback) { std::erase(callbacks_, &callback); }

  /// Calls a member function of each that is registered now, and still is when its turn comes.
  void Call(auto member, auto&&... arguments) {
    for (Callback* callback : std::vector(callbacks_)) {
      if (Has(callback)) std::invoke(member, *callback, arguments...);
    }
  }

 private:
  bool Has(const Callback* callback) const { return std::ranges::count(callbacks_, callback) != 0; }

  std::vector<Callback*> callbacks_;
};

}  // namespace vantor::app
