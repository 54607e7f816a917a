// Finds a node's child of a given type or adds a new inner node, so repeated calls for one type
// share a node.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_dirt_nodes"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_dirt_nodes.h"

ASMDB_DIRT_INNER* fabgen3_find_or_add_inner_child(ASMDB_DIRT_INNER* parent, ASMDB_DIRT_TYPE type) {
  if (parent == nullptr) return nullptr;
  if (ASMDB_DIRT* child = parent->get_child(type)) return child->get_inner();
  ASMDB_DIRT_INNER* node = FABGEN3_NEW(ASMDB_DIRT_INNER, type);
  parent->add_child(node);
  return node;
}
