// The resource block stream inside the portable layer.
#pragma once

#include "zeb/res.h"

namespace zeb::res {

// Where the stream takes its raw blocks from; the same contract as zebk_res_get_rawdata.
using BlockFetch = BOOLEAN (*)(int block, char* buffer, long capacity, long* length);

// Makes the stream take its blocks from another source (NULL: the UID files again) and
// answers the source it replaces. Resource data that does not live in a UID file, such as a
// test's, is read this way.
BlockFetch set_block_fetch(BlockFetch fetch);

// The total size of the stream's data, as its header gives it.
long stream_size(const R_FILE& stream);

}  // namespace zeb::res
