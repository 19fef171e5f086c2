// A figure's files, as the motion page reads and writes them.
//
// Each returns whether it worked; without a figure record it does nothing and fails.
#pragma once

#include <filesystem>

namespace vantor::tav {

class FigureMaster;

/// The build and rest pose. The nodes follow the structure that was read.
[[nodiscard]] bool LoadFigureCommand(FigureMaster& master, const std::filesystem::path& file);
/// Footsteps alone, from which the motion is made anew.
[[nodiscard]] bool LoadFootstepCommand(FigureMaster& master, const std::filesystem::path& file);
/// Footsteps and keys.
[[nodiscard]] bool LoadMotionCommand(FigureMaster& master, const std::filesystem::path& file);

[[nodiscard]] bool SaveFigureCommand(FigureMaster& master, const std::filesystem::path& file);
[[nodiscard]] bool SaveFootstepCommand(FigureMaster& master, const std::filesystem::path& file);
[[nodiscard]] bool SaveMotionCommand(FigureMaster& master, const std::filesystem::path& file);

}  // namespace vantor::tav
