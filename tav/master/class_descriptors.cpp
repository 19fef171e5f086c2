/*
 * Builds the descriptors through which the host learns of the plug-in's classes and makes
 * instances of them. The first call of ClassDescriptors constructs a static Plugin, which installs
 * the motion services and lists pointers to its own descriptor members. Objects come from
 * NewInstance, while a figure drawn by the user also passes through BeginCreation and EndCreation,
 * which put the shared creation mode on the host and take it off again.
 */
#include "tav/master/class_descriptors.h"

#include "host/scene/time_settings.h"
#include "tav/controllers/body_controller.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/controllers/slave_controller.h"
#include "tav/creation/create_mode.h"
#include "tav/geometry/skel_object.h"
#include "tav/master/figure_master.h"
#include "tav/motion/tracks/motion_options.h"
#include "tav/motion/tracks/motion_services.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// A class that comes only as part of a figure.
class PartClassDesc : public ClassDesc {
 public:
  bool Visible() const override { return false; }
  SuperClassId SuperClass() const override { return SuperClassId::kTransformControl; }
};

class SlaveTrackControllerClassDesc final : public PartClassDesc {
 public:
  ReferenceTarget* NewInstance(bool) override { return new SlaveTrackController; }
  std::string DisplayClassName() const override {
    return LoadResString(StringId::kSlaveControllerClassName);
  }
  Class_ID ClassIdent() const override { return kSlaveControllerClassId; }
};

class SkelObjectClassDesc final : public PartClassDesc {
 public:
  ReferenceTarget* NewInstance(bool) override { return new SkelObject; }
  std::string DisplayClassName() const override {
    return LoadResString(StringId::kSkelObjectClassName);
  }
  // Replaces the transform-control class inherited from PartClassDesc, because this object is
  // geometry and not a controller.
  SuperClassId SuperClass() const override { return SuperClassId::kGeometry; }
  Class_ID ClassIdent() const override { return kSkelObjectClassId; }
  std::string CategoryName() const override { return "Primitive"; }
};

class FootstepTrackControllerClassDesc final : public PartClassDesc {
 public:
  ReferenceTarget* NewInstance(bool) override { return new FootstepTrackController; }
  std::string DisplayClassName() const override { return LoadResString(StringId::kFootsteps); }
  Class_ID ClassIdent() const override { return kFootstepControllerClassId; }
};

class BodyTrackControllerClassDesc final : public PartClassDesc {
 public:
  // The loading flag reaches the object only here; the other descriptors build the same object
  // either way.
  ReferenceTarget* NewInstance(bool loading) override { return new BodyTrackController(loading); }
  std::string DisplayClassName() const override { return BodyTrackController::kClassName; }
  Class_ID ClassIdent() const override { return kBodyControllerClassId; }
};

struct Plugin {
  Plugin() {
    // Done in the constructor, so the services are in place before a caller holds a descriptor to
    // create anything with. The lambda turns the plain int it is given into a StringId.
    SetMotionServices({.ticksPerFrame = GetTicksPerFrame,
                       .loadString = [](int id) { return LoadResString(StringId{id}); }});
  }

  FigureMasterClassDesc master;
  SlaveTrackControllerClassDesc slave;
  SkelObjectClassDesc bodyPart;
  FootstepTrackControllerClassDesc footsteps;
  BodyTrackControllerClassDesc body;
  // Points at the members above, so the list is good only while this object lives and stays in
  // place.
  std::vector<ClassDesc*> descriptors{&master, &slave, &bodyPart, &footsteps, &body};
};

}  // namespace

ReferenceTarget* FigureMasterClassDesc::NewInstance(bool) { return new FigureMaster; }

Class_ID FigureMasterClassDesc::ClassIdent() const { return kFigureMasterClassId; }

// The mode comes first, because a change of mode clears the prompt.
bool FigureMasterClassDesc::BeginCreation(Interface& host) {
  host.PushCommandMode(TheFigureCreateMode());
  TheFigureCreateMode().Begin(host);
  return true;
}

// The mode goes first, because that aborts a drag under way.
bool FigureMasterClassDesc::EndCreation(Interface& host) {
  host.RemoveCommandMode(TheFigureCreateMode());
  TheFigureCreateMode().End();
  return true;
}

void FigureMasterClassDesc::ResetDefaults() {
  theEditOptions = {};
  theMotionOptions = {};
  theCreationSettings = {};
  theGaitSettings = {};
  // Has to follow the assignment of the defaults, which would overwrite the timings.
  theGaitSettings.ResetTimings();
  theFootstepEditState = {};
  thePostureClipboard = {};
  // Only this flag is reset. A fresh PanelState would also null PanelInterface, and PanelsOpen
  // would then deny pages that are still shown.
  thePanelState.KeysMovedPending = false;
}

const std::vector<ClassDesc*>& ClassDescriptors() {
  // Constructed on the first call and kept until the program ends, so later calls return the same
  // list without installing the services again.
  static Plugin plugin;
  return plugin.descriptors;
}

}  // namespace vantor::tav
