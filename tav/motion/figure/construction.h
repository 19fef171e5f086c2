// Building a figure from one scale and its link counts.
//
// Every dimension is a fixed multiple of the scale. At scale 1 a figure stands 363 units tall, plus
// 10 for each neck link: foot 9, leg 200, spine 104, head 50.

#pragma once

#include <array>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/side.h"

namespace vantor::tav {

/// The counts of one side of a figure.
struct SideStructure {
  bool fourLinkLeg = false;
  int fingers = 5;
  int fingerLinks = 3;
  int toes = 5;
  int toeLinks = 3;
};

/// The counts of a whole figure. The defaults are those of the scratch figures.
struct FigureStructure {
  int spineLinks = 4;
  int tailLinks = 0;
  int neckLinks = 1;
  bool arms = true;
  std::array<SideStructure, kSideCount> sides{};
};

/// Sets every count and dimension. The spine is held to 1..5 links; tail, neck and digits to 0..5.
void AniBuildFigure(FigureRecord& figure, float scale, const FigureStructure& structure);

/// Makes a built figure ready for use: its flags, its rest frames and empty tracks.
void AniInitNewFigure(FigureRecord& figure);

/// Derives every rest frame from the dimensions and stands the figure up, which raises the body by
/// the height of its hips. `withDigits` also lays the fingers and toes out anew.
void AniRebuildStructure(FigureRecord& figure, bool withDigits);

/// Tells each limb its side and its track the digit count, and straightens the digits' joints.
void AniInitLimbSides(FigureRecord& figure);

/// Resets gravity, and records the figure's proportions as those its footsteps were made for.
void AniInitStepScale(FigureRecord& figure);

/// Rebuilds the scale matrices and volumes of the links of all four limbs.
void AniUpdateLinkScales(FigureRecord& figure);

/// Puts the rest pose on its feet: adds the hips' height to the body's, on every call.
void AniStandFigure(FigureRecord& figure);

/// Foot, leg, spine, neck and head laid end to end, taking the shorter leg and the lower foot.
float AniFigureHeight(const FigureRecord& figure);

}  // namespace vantor::tav
