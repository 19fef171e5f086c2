// Opening and saving a figure's build, motion or footsteps from the motion page.
//
// A load changes the figure in place and may fail half way, so it runs inside an undo hold with a
// full record: a failure cancels the hold, which puts the figure back as it was.

#include "tav/panels/file_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/files/figure_pose.h"
#include "tav/motion/tracks/motion_options.h"
#include "tav/panels/file_names.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

using Path = std::filesystem::path;
using Purpose = FileRequest::Purpose;

constexpr int kFootstepFilter = 1;

FileRequest RequestFor(const FigureMaster& master, Purpose purpose) {
  FileDialogState& state = theFileDialogState;
  FileRequest request{.purpose = purpose, .folder = state.folder};
  if (request.folder.empty()) request.folder = Host().GetDir(HostDirectory::kUserFiles);
  if (master.InFigureMode()) {
    request.filters = {{LoadResString(StringId::kFigureFiles) + " (*.FIG)", "*.fig"}};
    request.fileName = ProposedName(state.LastFileName, FigureFileKind::kFigure);
    return request;
  }
  request.filters = {{LoadResString(StringId::kMotionFiles) + " (*.TAV)", "*.tav"},
                     {LoadResString(StringId::kFootstepFiles) + " (*.STP)", "*.stp"}};
  request.filter = state.motionFilter;
  request.fileName = ProposedName(state.LastFileName, state.motionFilter == kFootstepFilter
                                                          ? FigureFileKind::kFootsteps
                                                          : FigureFileKind::kMotion);
  return request;
}

/// A figure file that is no longer there is not proposed again.
void CheckFigureFileName(FileRequest& request) {
  FileDialogState& state = theFileDialogState;
  if (state.LastFileName == "*") return;
  std::error_code failed;
  if (std::filesystem::is_regular_file(request.folder / request.fileName, failed)) return;
  state.LastFileName = "*";
  request.fileName = ProposedName(state.LastFileName, FigureFileKind::kFigure);
}

void RememberChoice(const FigureMaster& master, const FileChoice& choice) {
  FileDialogState& state = theFileDialogState;
  state.LastFileName = TitleOf(choice.path);
  state.folder = choice.path.parent_path();
  if (!master.InFigureMode()) state.motionFilter = choice.filter;
}

/// The kind of the chosen file, or nothing after saying why it cannot be used.
std::optional<FigureFileKind> CheckFileExtension(const FigureMaster& master,
                                                 const FileChoice& choice) {
  const std::optional<FigureFileKind> kind =
      KindOfFile(choice.path, master.InFigureMode(), choice.filter);
  if (kind) return kind;
  const StringId advice =
      master.InFigureMode() ? StringId::kUseFigureExtension : StringId::kUseMotionExtension;
  GetToolkit()->ShowMessage(MessageIcon::kInformation, LoadResString(StringId::kProductName),
                            LoadResString(StringId::kWrongExtension) + " (" +
                                choice.path.extension().string().substr(1) + "). " +
                                LoadResString(advice));
  return std::nullopt;
}

/// The file to use, or nothing when the dialog was cancelled. A file of the wrong kind is refused
/// and the dialog shown again.
std::optional<std::pair<Path, FigureFileKind>> ChooseFigureFile(const FigureMaster& master,
                                                                Purpose purpose) {
  FileRequest request = RequestFor(master, purpose);
  if (purpose == Purpose::kOpen && master.InFigureMode()) CheckFigureFileName(request);
  while (const std::optional<FileChoice> choice = GetToolkit()->ChooseFile(request)) {
    RememberChoice(master, *choice);
    if (const std::optional<FigureFileKind> kind = CheckFileExtension(master, *choice))
      return std::pair{WithExtension(choice->path, *kind), *kind};
    if (purpose == Purpose::kSave) return std::nullopt;
    request = RequestFor(master, purpose);
  }
  return std::nullopt;
}

/// The switches that would change what a load makes of the file are all off while it runs.
class LoadSwitchesOff {
 public:
  LoadSwitchesOff() : saved_(std::exchange(theEditOptions.LimbTargetToggles, {})) {}
  ~LoadSwitchesOff() { theEditOptions.LimbTargetToggles = saved_; }
  LoadSwitchesOff(const LoadSwitchesOff&) = delete;
  LoadSwitchesOff& operator=(const LoadSwitchesOff&) = delete;

 private:
  std::array<bool, 4> saved_;
  ScopedMotionOptions options_;
};

/// Tracks that share their timing graph with another are looked at once.
bool HasOwnGraph(BodyPart part) {
  using enum BodyPart;
  return part != kLeftFingers && part != kRightFingers && part != kLeftToes && part != kRightToes &&
         part != kHead;
}

bool KeysOutsideSteps(const FigureRecord& figure) {
  TimeValue first = 0;
  TimeValue end = 0;
  if (!FootTimeRange(figure.steps, first, end)) return false;
  for (const BodyPart part : TrackParts()) {
    const TimingGraph* graph = HasOwnGraph(part) ? figure.TrackGraph(part) : nullptr;
    if (graph && !GraphFramesWithin(*graph, first, end)) return true;
  }
  return false;
}

/// What is odd about a loaded motion, though it loaded.
std::vector<StringId> WarningsAbout(const FigureRecord& figure, FigureFileKind kind) {
  std::vector<StringId> warnings;
  if (kind == FigureFileKind::kFigure) return warnings;
  if (!FootCheckScores(figure.steps)) warnings.push_back(StringId::kLoadedStepsInvalid);
  if (kind == FigureFileKind::kMotion && KeysOutsideSteps(figure))
    warnings.push_back(StringId::kLoadedKeysOutsideSteps);
  return warnings;
}

bool LoadFile(FigureMaster& master, const Path& file, FigureFileKind kind) {
  switch (kind) {
    case FigureFileKind::kFigure:
      return LoadFigureCommand(master, file);
    case FigureFileKind::kMotion:
      return LoadMotionCommand(master, file);
    case FigureFileKind::kFootsteps:
      break;
  }
  return LoadFootstepCommand(master, file);
}

/// After the load: the figure is posed anew at the present time, and every page shows it.
void ShowLoadedFigure(FigureMaster& master, FigureFileKind kind) {
  const TimeValue now = Host().GetTime();
  master.RefreshAllIKFollowKeys();
  master.EnableChainKeySpinners();
  if (master.InFigureMode()) {
    master.Figure().UpdateTransforms();
  } else {
    master.EvaluateAt(now);
  }
  if (kind != FigureFileKind::kFigure) master.RefreshRollups();
  master.NotifyAndRedraw();
  master.TimeChanged(now);
}

bool OpenFile(FigureMaster& master, const Path& file, FigureFileKind kind) {
  std::vector<StringId> warnings;
  {
    const WaitCursor waiting;
    const LoadSwitchesOff switchesOff;
    ScopedHold hold(LoadResString(StringId::kUndoOpenFile));
    master.PutUndoRecord(UndoScope::kMotion);
    if (!LoadFile(master, file, kind)) {
      hold.Cancel();
      ShowResWarning(StringId::kLoadFailed);
      return false;
    }
    if (kind == FigureFileKind::kFigure) master.refitPending = true;
    warnings = WarningsAbout(master.Figure(), kind);
    AniCompactTrack(master.Figure(), BodyPart::kFootsteps);
    if (kind != FigureFileKind::kFigure) master.UpdateFootstepRange();
  }
  for (const StringId warning : warnings) ShowResWarning(warning);
  return true;
}

bool SaveFile(FigureMaster& master, const Path& file, FigureFileKind kind) {
  if (kind != FigureFileKind::kFigure) RecordProportionsInSteps(master.Figure());
  const WaitCursor waiting;
  switch (kind) {
    case FigureFileKind::kFigure:
      return SaveFigureCommand(master, file);
    case FigureFileKind::kMotion:
      return SaveMotionCommand(master, file);
    case FigureFileKind::kFootsteps:
      break;
  }
  return SaveFootstepCommand(master, file);
}

/// A file with footsteps may need more frames than the scene has.
bool LoadFootstepsBy(FigureMaster& master, const Path& file,
                     bool (FigureRecord::*read)(const Path& file, bool fit)) {
  if (!master.HasFigureRecord() || !(master.Figure().*read)(file, theEditOptions.FitStepsOnLoad))
    return false;
  master.ExtendAnimRange();
  ShowGravity(master);
  return true;
}

}  // namespace

void FigureMaster::OpenFileCommand() {
  if (!figureRecord || !GetToolkit()) return;
  const auto chosen = ChooseFigureFile(*this, Purpose::kOpen);
  if (chosen && OpenFile(*this, chosen->first, chosen->second))
    ShowLoadedFigure(*this, chosen->second);
}

void FigureMaster::SaveFileCommand() {
  if (!figureRecord || !GetToolkit()) return;
  const auto chosen = ChooseFigureFile(*this, Purpose::kSave);
  if (chosen && !SaveFile(*this, chosen->first, chosen->second))
    ShowResWarning(StringId::kSaveFailed);
}

bool LoadFootstepCommand(FigureMaster& master, const Path& file) {
  return LoadFootstepsBy(master, file, &FigureRecord::LoadFootstepFile);
}

bool LoadMotionCommand(FigureMaster& master, const Path& file) {
  return LoadFootstepsBy(master, file, &FigureRecord::LoadMotionFile);
}

bool SaveFigureCommand(FigureMaster& master, const Path& file) {
  if (!master.HasFigureRecord()) return false;
  const bool saved = master.Figure().SaveFigureFile(file);
  ApplyFigurePose(master.Figure());
  return saved;
}

bool SaveFootstepCommand(FigureMaster& master, const Path& file) {
  return master.HasFigureRecord() && master.Figure().SaveFootstepFile(file);
}

bool SaveMotionCommand(FigureMaster& master, const Path& file) {
  return master.HasFigureRecord() && master.Figure().SaveMotionFile(file);
}

}  // namespace vantor::tav
