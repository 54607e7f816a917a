// Nodes of the information tree that several builders share: a builder finds the node of a
// type under the tree's root, or adds it when the tree has none yet.
#ifndef FABGEN3_DIRT_NODES_H
#define FABGEN3_DIRT_NODES_H

#include "asmdb_export.h"

// The inner node of `type` under `parent`, added when `parent` has no child of that type.
// Null without a parent, or when the child of that type is no inner node.
ASMDB_DIRT_INNER* fabgen3_find_or_add_inner_child(ASMDB_DIRT_INNER* parent, ASMDB_DIRT_TYPE type);

#endif  // FABGEN3_DIRT_NODES_H
