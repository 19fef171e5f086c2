// A service of the modifier that nothing calls at present: the active first child of a link. The
// editor finds a link's partner along the chain itself, from the link's own tree pointers.

#include "skin/deform/links/link.h"
#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {

int SkinMod::ActiveChildIndex(int link) const {
  const Link* child = LinkAt(link) ? LinkAt(link)->firstChild : nullptr;
  return child && child->state != LinkState::kInactive ? child->tableIndex : kNoLink;
}

}  // namespace vantor::carnelle
