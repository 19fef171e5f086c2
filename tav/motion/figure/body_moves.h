// Moving and turning the body and the pelvis, with supporting feet staying where they are.

#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

/// Moves the body in figure axes.
void AniTranslateBody(FigureRecord& figure, float dx, float dy, float dz, TimeValue frame);

/// Turn the body about its own axes.
void AniRotateBodyX(FigureRecord& figure, float angle, TimeValue frame);
void AniRotateBodyY(FigureRecord& figure, float angle, TimeValue frame);
void AniRotateBodyZ(FigureRecord& figure, float angle, TimeValue frame);

/// Rolls the hips about the body's forward axis; a positive angle raises the right one.
void AniRotatePelvis(FigureRecord& figure, float angle);

/// The pelvis angle from its track, and the hips from the angle.
void AniEvaluatePelvis(FigureRecord& figure, TimeValue frame);

/// Puts the body over the one supporting foot, dropping the other hip, or else between the feet.
/// The feet are the legs' current figure-space ends.
void AniPlaceBodyForSupport(FigureRecord& figure, GaitState gait,
                            const std::array<FootState, kSideCount>& states);

/// Puts the body at ground level, with the hip of leg `side` over the ball of its foot.
void AniRootOverFoot(FigureRecord& figure, int side);
void AniRootBetweenFeet(FigureRecord& figure);

}  // namespace vantor::tav
