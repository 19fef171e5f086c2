#include "host/scene/modifier.h"

#include <vector>

#include "host/scene/node.h"

namespace vantor {

void Modifier::EnumModContexts(ModContextEnumProc& proc) {
  for (const Dependent& dependent : std::vector(Dependents())) {
    const auto* node = dynamic_cast<const Node*>(dependent.maker);
    ModContext* context = node && node->InScene() ? node->ContextOf(*this) : nullptr;
    if (context && !proc.ApplyToModContexts(*context)) return;
  }
}

}  // namespace vantor
