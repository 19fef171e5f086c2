// Creating figures with the mouse: press where the feet are to stand, and drag up to the height.
//
// There is always a master in hand, whose creation page is shown. The release builds its figure,
// which that page goes on shaping until the next press, or until it is deselected or undone. Then
// it is let go, and a fresh master takes its place.
#pragma once

#include "host/geom/point3.h"
#include "host/scene/dummy_object.h"
#include "host/scene/reference.h"
#include "host/ui/command_mode.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {

class FigureCreateManager final : public MouseCallBack, public ReferenceMaker {
 public:
  void Begin(Interface& host);
  /// A figure that was built stays in the scene.
  void End();
  /// Changes the figure that was just built, if there is one.
  void SetLinkCount(BodyPart part, int count);

  bool proc(const ViewportMouse& mouse) override { return OnMouse(mouse); }
  bool OnMouse(const ViewportMouse& mouse);

  /// Reference 0 is the Body node of the figure that was just built.
  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int slot) const override;
  void SetReference(int slot, ReferenceTarget* target) override;
  void OnRefChanged(ReferenceTarget& target, const Notification& notification) override;

 private:
  bool Press(const ViewportMouse& mouse);
  void DragTo(const ViewportMouse& mouse);
  void Release();
  void Abort();

  void CreateNewMaster();
  void LetGo(ClosePages pages);
  void RemoveSizeBox();
  void BuildFigure(float height, float heading);
  void CreatePartNodes(BodyPart part, int count) { master_->CreatePartNodes(part, count, host_); }

  Interface* host_ = nullptr;
  Pin<FigureMaster> master_;
  ReferenceTarget* body_ = nullptr;
  bool built_ = false;
  bool selecting_ = false;  ///< The change of selection is the manager's own.

  // The drag.
  ViewPoint firstPixel_;
  Point3 feet_;
  float height_ = 0;
  Pin<Node> sizeBoxNode_;  ///< From the press to the release.
  Pin<DummyObject> sizeBox_;
};

class FigureCreateMode final : public CommandMode {
 public:
  void Begin(Interface& host) { manager_.Begin(host); }
  void End() { manager_.End(); }
  void SetLinkCount(BodyPart part, int count) { manager_.SetLinkCount(part, count); }

  CommandClass ModeClass() const override { return CommandClass::kCreate; }
  CommandId ModeID() const override { return CommandId{0x10001}; }
  MouseHandling MouseHandler() override { return {manager_, kUnlimitedPoints}; }

 private:
  static constexpr int kUnlimitedPoints = 100000;  ///< The manager ends each sequence itself.

  FigureCreateManager manager_;
};

FigureCreateMode& TheFigureCreateMode();

}  // namespace vantor::tav
