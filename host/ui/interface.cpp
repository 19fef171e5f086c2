/*
 * Shares one Interface pointer program-wide, null until it is set.
 */
#include "host/ui/interface.h"

namespace vantor {
namespace {

Interface* coreInterface = nullptr;

}  // namespace

Interface* GetCOREInterface() { return coreInterface; }

// The object replaced is not deleted; the caller keeps ownership.
void SetCOREInterface(Interface* interface) { coreInterface = interface; }

}  // namespace vantor
