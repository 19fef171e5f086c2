// Reading a figure file into a figure that is in the scene: the record changes, and the nodes
// follow it from the counts that it had before.

#include "tav/master/figure_master.h"
#include "tav/panels/file_commands.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/panels.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

void RebuildNodes(FigureMaster& master) {
  for (const BodyPart part : {kSpine, kLeftLeg, kRightLeg, kTail, kNeck})
    master.SetLinkCount(part, master.NumLinks(part), false);

  const bool hadArms = PreviousStructureCounts.Links(kRightArm) > 0;
  const bool hasArms = master.NumLinks(kRightArm) > 0;
  if (hadArms != hasArms) {
    master.SetArms(hasArms, false);
  } else if (hasArms) {
    for (const BodyPart fingers : {kLeftFingers, kRightFingers}) {
      master.SetDigitCounts(fingers, master.NumDigits(fingers), master.NumLinks(fingers), false);
    }
  }
  for (const BodyPart toes : {kLeftToes, kRightToes})
    master.SetDigitCounts(toes, master.NumDigits(toes), master.NumLinks(toes), false);
  master.RefreshFootShapes();
}

}  // namespace

bool LoadFigureCommand(FigureMaster& master, const std::filesystem::path& file) {
  if (!master.HasFigureRecord()) return false;
  master.SaveStructureCounts();
  if (!master.Figure().LoadFigureFile(file, theEditOptions.FitStepsOnLoad)) return false;
  ShowGravity(master);
  RebuildNodes(master);
  master.FillFigureStructureRollup();
  return true;
}

}  // namespace vantor::tav
