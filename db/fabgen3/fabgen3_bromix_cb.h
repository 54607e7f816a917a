// Configuration block (JTAG user output, CRC error detection, remote update, SPI) and bandgap
// of the BROMIX IO builder: the index caches of their interface lines. The groups and line
// handlers are IO-builder methods (fabgen3_bromix_io.h); the SORVIK IO builder's
// configuration-block handler shares the caches.
#ifndef FABGEN3_BROMIX_CB_H
#define FABGEN3_BROMIX_CB_H

#include <string>

#include "fabgen3_bromix_io.h"

// The cache of the interface group of type `type` on blocks of `block_type` in the IO "$CRAM"
// reader's map, created (for triples, owned by the map) on first use; never null.
FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_cb_index_cache(int type, int block_type,
                                                      FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map);

#endif  // FABGEN3_BROMIX_CB_H
