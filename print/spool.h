// Where PostScript output goes when a print document ends.
#pragma once

#include "zeb/print.h"
