// The two lines of the keyframing page that say what each foot is doing.
#pragma once

#include <string>

namespace vantor::tav {

struct FigureRecord;

/// Each label is the leg's name and its current state, with " *" after it when marked.
void AniLegStateLabels(const FigureRecord& figure, std::string& left, std::string& right,
                       bool leftMarked, bool rightMarked);

}  // namespace vantor::tav
