// Hanging limbs and chains on the body, and sending hands and feet after the objects they follow.

#pragma once

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Sets a chain's `baseWorld` from the body.
void AttachChain(const FigureRecord& figure, ChainRecord& chain);

/// Sets a leg's `base` from the body.
void AttachLeg(const FigureRecord& figure, LimbRecord& leg);

/// Sets an arm's `base`: it turns with the body, but its shoulder rides on the spine's top.
void AttachArm(const FigureRecord& figure, LimbRecord& arm);

/// Holds the current clavicle angles to a right angle, and places both shoulders by them.
void AniUpdateClavicles(FigureRecord& figure);

/// Solves every limb that has `ikTarget` set for its target's position and orientation.
void AniApplyIKTargets(FigureRecord& figure);

}  // namespace vantor::tav
