// The polygon-set interface's out-of-line destructor.
#include "kfc_model/KxmPolygonSet.h"

namespace kfc {

KxmPolygonSet::~KxmPolygonSet() = default;

}  // namespace kfc
