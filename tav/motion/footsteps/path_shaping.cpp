/*
 * Scales and bends footsteps around body points, the sampled spots on the body path nearest to
 * each footprint during its contact. A snapshot keeps the footsteps' positions, headings and body
 * points, while edits move a working copy of the body points along with the footsteps. An edit
 * from the snapshot restores that copy first; otherwise it builds on the points that the last edit
 * left. Footsteps behind the edited range are carried along with its end.
 */
#include "tav/motion/footsteps/path_shaping.h"

#include <cmath>
#include <iterator>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

Vec4 NearestBodyPoint(const FigureRecord& reference, const Vec4& footprint,
                      const FootstepInterval& contact) {
  const auto distance = [&](const Vec4& point) { return Vec4Length(OnGround(point - footprint)); };
  // The first tick is sampled before the loop, so even a contact shorter than a frame gets a
  // point. On equal distances the earlier point stays.
  Vec4 nearest = AniBodyPathPointAt(reference, contact.time);
  for (TimeValue t = contact.time + TicksPerFrame(); t < contact.End(); t += TicksPerFrame()) {
    const Vec4 point = AniBodyPathPointAt(reference, t);
    if (distance(point) < distance(nearest)) nearest = point;
  }
  return nearest;
}

/// Readies the work points for an edit of the footsteps first..last; false when there are none
/// such.
bool BeginEdit(FigureRecord& figure, int first, int last, bool fromSnapshot) {
  FootstepSequence& seq = figure.steps;
  if (first < 0 || last < first || last >= seq.Count()) return false;
  // The edits index footsteps and snapshot alike, so a differing count calls for a new snapshot
  // first.
  if (std::ssize(seq.stepRefs) != seq.Count()) AniSnapshotSteps(figure);
  if (fromSnapshot) {
    for (StepRef& ref : seq.stepRefs) ref.workBodyPoint = ref.bodyPoint;
  }
  return true;
}

/// Where an edit reads a footstep from.
enum class Source { kFootsteps, kSnapshot };

Vec4 PositionIn(Source source, const FootstepSequence& seq, int step) {
  return source == Source::kSnapshot ? seq.stepRefs[step].position : seq[step].loc;
}

/// Spreads the body points from the first one; each footprint keeps its offset from its own.
void AniScaleStepStrides(FootstepSequence& seq, int first, int last, float factor, Source source) {
  const Vec4 origin = seq.stepRefs[first].workBodyPoint;
  for (int i = first; i <= last; ++i) {
    Vec4& body = seq.stepRefs[i].workBodyPoint;
    // The offset must be read before `body` moves. From origin 0 with factor 1.5, a body point at
    // 10 and a foot at 12 go to 15 and 17.
    const Vec4 offset = PositionIn(source, seq, i) - body;
    body = Lerp(origin, body, factor);
    seq[i].loc = body + offset;
  }
}

/// Spreads footprints and body points alike.
void AniScaleStepsUniform(FootstepSequence& seq, int first, int last, float factor, Source source) {
  const Vec4 origin = seq.stepRefs[first].workBodyPoint;
  for (int i = first; i <= last; ++i) {
    Vec4& body = seq.stepRefs[i].workBodyPoint;
    // Here the offset grows too: the same foot at 12 goes to 18.
    seq[i].loc = Lerp(origin, PositionIn(source, seq, i), factor);
    body = Lerp(origin, body, factor);
  }
}

/// A foot that stood under the old hip comes to stand under the new one; what it stood wider than
/// that grows with the legs.
void AniScaleStepWidths(FootstepSequence& seq, int first, int last, float legFactor,
                        float hipHalfWidth) {
  for (int i = first; i <= last; ++i) {
    const Vec4& body = seq.stepRefs[i].workBodyPoint;
    const float width = Vec4Distance(seq[i].loc, body);
    // A foot on its body point has no direction to move in, and its width could not be divided by.
    if (width == 0) continue;
    // An old hip of 10, a width of 14, a leg factor of 1.5 and a new hip of 12 give 12 + 1.5 * 4 =
    // 18.
    const float fitted = hipHalfWidth + legFactor * (width - seq.refHipHalfWidth);
    seq[i].loc = Lerp(body, seq[i].loc, double{fitted} / width);
  }
}

/// Keeps the rise and fall of the hips in proportion to the legs.
void AniScalePelvisKeys(FigureRecord& figure, float legFactor) {
  const float hipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  if (hipHalfWidth == 0) return;
  for (float& angle : figure.pelvisPath.keys) {
    // The sine times the half width is the hip's rise. With an old half width of 10, a new one of
    // 20 and a leg factor of 1, a sine of 0.4 becomes 0.2. The old width is the recorded
    // reference, so this must run before that is replaced.
    angle = mth_asin(std::sin(angle) * figure.steps.refHipHalfWidth * legFactor / hipHalfWidth);
  }
}

void ScaleByFactors(FootstepSequence& seq, int first, int last, float lengthFactor,
                    float widthFactor, bool doLength, bool doWidth, Source source) {
  if (doLength && doWidth) {
    if (lengthFactor == widthFactor) AniScaleStepsUniform(seq, first, last, lengthFactor, source);
  } else if (doLength) {
    AniScaleStepStrides(seq, first, last, lengthFactor, source);
  } else if (widthFactor != 0) {  // Scale everything, then take the length back.
    AniScaleStepsUniform(seq, first, last, widthFactor, source);
    // With factor 2 and origin 0, body 10 and foot 12 become 20 and 24, then 10 and 14, so only
    // the offset has doubled. Reading the snapshot here would discard the first scaling.
    AniScaleStepStrides(seq, first, last, 1 / widthFactor, Source::kFootsteps);
  }
}

/// Turns everything after `step` about its body point, and `step` itself halfway.
void AniBendAtStep(FootstepSequence& seq, int step, float angle, Source source) {
  const Vec4 centre = seq.stepRefs[step].workBodyPoint;
  const auto turned = [&](const Vec4& point, float by) {
    return centre + TransformDirection(point - centre, RotationY(by));
  };
  for (int i = step; i < seq.Count(); ++i) {
    StepRef& ref = seq.stepRefs[i];
    const float turn = i == step ? angle / 2 : angle;
    seq[i].loc = turned(PositionIn(source, seq, i), turn);
    seq[i].dir = (source == Source::kSnapshot ? ref.heading : seq[i].dir) + turn;
    // The body point of `step` is the centre itself and stays put; later ones take the full angle.
    ref.workBodyPoint = turned(ref.workBodyPoint, angle);
  }
}

}  // namespace

void AniSnapshotSteps(FigureRecord& figure) {
  FootstepSequence& seq = figure.steps;
  seq.stepRefs.resize(seq.footsteps.size());
  AniNearestBodyPoints(figure, 0, seq.Count() - 1, seq.stepRefs);
  for (int i = 0; i < seq.Count(); ++i) {
    StepRef& ref = seq.stepRefs[i];
    ref.position = seq[i].loc;
    ref.heading = seq[i].dir;
    ref.workBodyPoint = ref.bodyPoint;
  }
}

void AniNearestBodyPoints(FigureRecord& figure, int first, int last, std::span<StepRef> refs) {
  AniEnsureReference(figure);
  figure.UpdateReference();
  const FootstepSequence& seq = figure.steps;
  for (int i = first; i <= last; ++i) {
    // `refs` is indexed by footstep, so it must reach `last` even when `first` is not 0.
    refs[i].bodyPoint = NearestBodyPoint(*figure.reference, seq[i].loc, seq.Contact(i));
  }
}

Vec4 AniBodyPathPointAt(const FigureRecord& figure, TimeValue t) {
  Vec4 point;
  HorizontalPathPosition(figure.path, HorizontalParamAtFrame(figure.path, t), point);
  return point;
}

void AniScaleSteps(FigureRecord& figure, int first, int last, float lengthFactor, float widthFactor,
                   bool doLength, bool doWidth, bool fromSnapshot, StepScaling mode) {
  if ((!doLength && !doWidth) || !BeginEdit(figure, first, last, fromSnapshot)) return;
  FootstepSequence& seq = figure.steps;
  const Source source = fromSnapshot ? Source::kSnapshot : Source::kFootsteps;
  // Taken after `BeginEdit`, which may have reset the work points, and before they are scaled.
  const Vec4 lastBefore = seq.stepRefs[last].workBodyPoint;

  if (mode == StepScaling::kFitToFigure) {
    AniScaleStepStrides(seq, first, last, lengthFactor, Source::kFootsteps);
    AniScaleStepWidths(seq, first, last, lengthFactor, figure.pelvisSize[kHipHalfWidth]);
    if (fromSnapshot) AniScalePelvisKeys(figure, lengthFactor);
  } else {
    ScaleByFactors(seq, first, last, lengthFactor, widthFactor, doLength, doWidth, source);
  }

  // If the last body point went from 30 to 45, the footsteps behind the range move by 15 and keep
  // their spacing.
  const Vec4 shift = seq.stepRefs[last].workBodyPoint - lastBefore;
  for (int i = last + 1; i < seq.Count(); ++i) {
    seq.stepRefs[i].workBodyPoint += shift;
    seq[i].loc = PositionIn(source, seq, i) + shift;
  }
}

void AniBendSteps(FigureRecord& figure, int first, int last, float angle, bool fromSnapshot) {
  if (!BeginEdit(figure, first, last, fromSnapshot)) return;
  for (int step = first; step <= last; ++step) {
    // The first bend rewrites the footsteps from `first` to the end, so later bends must read
    // those results. Bending three steps by 10 turns them by 5, 15 and 25, and what follows by 30.
    const Source source = fromSnapshot && step == first ? Source::kSnapshot : Source::kFootsteps;
    AniBendAtStep(figure.steps, step, angle, source);
  }
}

}  // namespace vantor::tav
