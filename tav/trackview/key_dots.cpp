/*
 * Turns pixel columns into ticks for painting and hit tests, and draws keys as ellipses in a look
 * that is chosen once for a whole row.
 */
#include "tav/trackview/key_dots.h"

namespace vantor::tav {
namespace {

constexpr int kHitSlackTicks = 4;

constexpr int kDotHalfWidth = 4;
constexpr int kDotHalfHeight = 5;
constexpr int kLockHalfWidth = 2;
constexpr int kLockHalfHeight = 3;

constexpr Color kPaleOutline = Color::FromBgr(0x808080);
constexpr Color kPaleLock = Color::FromBgr(0x8080FF);
constexpr Color kPaleKey = Color::FromBgr(0xC0C0C0);
constexpr Color kLock = Color::FromBgr(0x0000FF);
constexpr Color kKey = Color::FromBgr(0x808080);
constexpr Color kSelectedKey = Color::FromBgr(0xFFFFFF);

}  // namespace

Interval PaintedTimes(const TimeAxis& time, const Rect& area, int reach) {
  return {time.Time(area.left - reach), time.Time(area.right + reach)};
}

Interval HitTimes(const TimeAxis& time, const Rect& track) {
  // The slack is added after the conversion, so it stays four ticks at any zoom, whereas the reach
  // of PaintedTimes is in pixels.
  return {time.Time(track.left) - kHitSlackTicks, time.Time(track.right) + kHitSlackTicks};
}

KeyDotLook KeyDotLookFor(bool stepsLackMotion) {
  if (stepsLackMotion) return {Pen{kPaleOutline}, Brush{kPaleKey}, Brush{kPaleLock}};
  return {Pen{kBlack}, Brush{kKey}, Brush{kLock}};
}

void PaintKeyDot(Canvas& canvas, IPoint2 at, const KeyDotLook& look, bool selected, bool locked) {
  canvas.Ellipse(Rect::Around(at, kDotHalfWidth, kDotHalfHeight), look.outline,
                 selected ? Brush{kSelectedKey} : look.unselected);
  // Drawn second, or the larger dot would cover it. Selection changes only the outer fill, so a
  // locked key stays recognisable.
  if (locked) {
    canvas.Ellipse(Rect::Around(at, kLockHalfWidth, kLockHalfHeight), look.outline, look.locked);
  }
}

}  // namespace vantor::tav
