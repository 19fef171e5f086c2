// The actions that a replay's line may name.

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "host/app/replay/arguments.h"
#include "host/app/replay/driver.h"

namespace vantor::app {

/// A call of the driver whose arguments are all read, so a faulty line does nothing at all.
using DriverCall = std::function<void(Driver&)>;

struct ReplayAction {
  std::string_view name;
  std::string_view usage;  ///< The words after the name.
  std::string_view purpose;
  DriverCall (*read)(Arguments&);
};

/// `Call{&Driver::Press, words.ViewName(), words.Point()}`: the braces read the words in order.
struct Call : DriverCall {
  template <typename Member, typename... Values>
  Call(Member member, Values... values)
      : DriverCall([=](Driver& driver) { std::invoke(member, driver, values...); }) {}
};

std::span<const ReplayAction> ReplayActions();

/// The table of them, for `--help`.
std::string DescribeReplayActions();

}  // namespace vantor::app
