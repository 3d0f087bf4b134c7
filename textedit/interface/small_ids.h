// The text edit operations on small ids, which the toolkit's other libraries call too: their
// declarations are public, in zeb/txid.h.
#pragma once

#include "zeb/txid.h"
