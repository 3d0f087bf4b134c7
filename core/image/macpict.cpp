// Macintosh pictures: recognised nowhere, read and written by nobody. The entry points stay
// for the programs that call them.
#include "core/image/readers.h"
#include "zeb/image.h"

extern "C" {

BOOLEAN zebvi_image_is_macpict(iostr*)
{
    return FALSE;
}

ZEB_API IMAGE zebv_image_read_macpict(iostr*)
{
    return nullptr;
}

ZEB_API BOOLEAN zebv_image_write_macpict(IMAGE, iostr*)
{
    return FALSE;
}

}  // extern "C"
