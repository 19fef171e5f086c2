// The dialog that lays a whole series of footsteps in the current gait.
#pragma once

namespace vantor::tav {

class FigureMaster;

/// Modal. OK lays the series, if it fits, as one undo step; cancel puts back every value that was
/// changed, the gaits' timings included.
void RunMultipleFootstepsDialog(FigureMaster& master);

}  // namespace vantor::tav
