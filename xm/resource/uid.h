// Names of the resources of UID files.
#pragma once

namespace zeb {

// The name of a resource of the kind (1 menu bar, 2 dialog, 3 string, 4 icon) with the id, in
// a buffer that the next call overwrites.
const char* zebxi_res_rid_str(int id, int kind);

}  // namespace zeb
