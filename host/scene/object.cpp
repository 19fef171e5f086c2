/*
 * Supplies the default conversion, which yields an empty `Pin` whatever class is asked for.
 */
#include "host/scene/object.h"

#include "host/scene/tri_object.h"

namespace vantor {

Pin<TriObject> Object::ConvertToType(TimeValue, Class_ID) { return {}; }

}  // namespace vantor
