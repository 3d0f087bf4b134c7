// Several descriptions make one: the standard resources first, the application's after them.
#pragma once

#include "tools/respack/model.h"

namespace respack {

// Adds the resources of next to total. A resource of the same kind and id as one in total
// replaces it where it stood; the others follow. UIL files are all kept, in order.
void absorb(Description& total, Description&& next);

// Puts the resources of each kind in the order of their ids.
void sort_by_id(Description& description);

}  // namespace respack
