// What a plug-in may register with the Interface to hear of the user's doings.

#pragma once

#include "host/geom/interval.h"

namespace vantor {

class CommandMode;

class TimeChangeCallback {
 public:
  virtual ~TimeChangeCallback() = default;
  virtual void TimeChanged(TimeValue t) = 0;
};

class ModeChangeCallback {
 public:
  virtual ~ModeChangeCallback() = default;
  /// Called once `next` is active.
  virtual void ModeChanged(CommandMode& previous, CommandMode& next) = 0;
};

class ConstraintChangeCallback {
 public:
  virtual ~ConstraintChangeCallback() = default;
  /// The axis constraint has changed.
  virtual void Notify() = 0;
};

class DeleteCallback {
 public:
  virtual ~DeleteCallback() = default;
  /// Takes the place of deleting the selected nodes.
  virtual void DeleteSelection() = 0;
};

}  // namespace vantor
