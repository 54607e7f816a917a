// Arch-group finders (O(1) through the die's index) and the information-tree nodes of
// arch groups, remembered per (root, group).
#include <unordered_map>

#include "asmdb_internal.h"
#include "fabgen_unified_base_export.h"

namespace {

// Search type 2 looks through the container wrappers: the group registered (as a wrapper)
// under the key, unwrapped.
constexpr int kSearchWrapped = 2;

// Shared by the typed finders below. Any search type other than kSearchWrapped is a plain lookup
// by kind and key.
ASMDB_ARCH_GROUP_BASE* find(ASMDB_DIE* die, ASMDB_ARCH_GROUP_KIND kind, ASMDB_ARCH_GROUP_TYPE type, int index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, FABGEN_AG_SEARCH_TYPE search) {
  if (die == nullptr) return nullptr;
  if (static_cast<int>(search) == kSearchWrapped) {
    // The wrapper is registered under the wanted type, index and block but with its own kind, so
    // the kind the caller asked for can only be checked on the group inside.
    ASMDB_ARCH_GROUP_BASE* wrapper = die->find_arch_group(ASMDB_ARCH_GROUP_KIND_CERBERUS, type, index, block_type);
    if (wrapper == nullptr) return nullptr;
    // The cast result is used without a test: this relies on a lookup for the CERBERUS kind
    // returning nothing but CERBERUS groups.
    ASMDB_ARCH_GROUP_BASE* inner = wrapper->cast_to_cerberus()->get_arch_group();
    // A wrapper around a group of another kind counts as not found, so the cast in the calling
    // finder matches the kind asked for.
    return inner != nullptr && inner->get_kind() == kind ? inner : nullptr;
  }
  return die->find_arch_group(kind, type, index, block_type);
}

// root -> (group -> node). Few roots (one per device); many groups.
using GROUP_NODES = ASMDB_GROUP_DIRT_NODES;
// Never destroyed: trees may still be torn down during static destruction.
std::unordered_map<const ASMDB_DIRT*, GROUP_NODES>& dirt_nodes() {
  // Built on first use, so it is ready even when another static object's constructor gets here
  // first.
  static auto* nodes = new std::unordered_map<const ASMDB_DIRT*, GROUP_NODES>();
  return *nodes;
}

}  // namespace

// find() already matched the kind, so the cast only narrows the pointer. The finders for the other
// kinds work the same way.
ASMDB_ARCH_GROUP_STD* fabgen_find_arch_group_std(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, FABGEN_AG_SEARCH_TYPE search) {
  ASMDB_ARCH_GROUP_BASE* g = find(die, ASMDB_ARCH_GROUP_KIND_STD, type, index, block_type, search);
  return g == nullptr ? nullptr : g->cast_to_std();
}

ASMDB_ARCH_GROUP_CALC* fabgen_find_arch_group_calc(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                   FABGEN_AG_SEARCH_TYPE search) {
  ASMDB_ARCH_GROUP_BASE* g = find(die, ASMDB_ARCH_GROUP_KIND_CALC, type, index, block_type, search);
  return g == nullptr ? nullptr : g->cast_to_calc();
}

ASMDB_ARCH_GROUP_DUMB* fabgen_find_arch_group_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                   FABGEN_AG_SEARCH_TYPE search) {
  ASMDB_ARCH_GROUP_BASE* g = find(die, ASMDB_ARCH_GROUP_KIND_DUMB, type, index, block_type, search);
  return g == nullptr ? nullptr : g->cast_to_dumb();
}

ASMDB_ARCH_GROUP_STLMAP* fabgen_find_arch_group_stlmap(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                       FABGEN_AG_SEARCH_TYPE search) {
  ASMDB_ARCH_GROUP_BASE* g = find(die, ASMDB_ARCH_GROUP_KIND_STLMAP, type, index, block_type, search);
  return g == nullptr ? nullptr : g->cast_to_stlmap();
}

// Takes whichever kind is registered under the key, so the result may be a container wrapper; it
// is not unwrapped here.
ASMDB_ARCH_GROUP_BASE* fabgen_find_arch_group_base(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return die == nullptr ? nullptr : die->find_any_arch_group(type, index, block_type);
}

ASMDB_DIRT* fabgen_get_dirt_for_arch_group(ASMDB_DIRT* root, ASMDB_ARCH_GROUP_BASE* group) {
  if (root == nullptr || group == nullptr) return nullptr;
  auto& all = dirt_nodes();
  // find() and not operator[], so that asking about an unknown root adds no empty entry for it.
  auto r = all.find(root);
  if (r == all.end()) return nullptr;
  auto g = r->second.find(group);
  return g == r->second.end() ? nullptr : g->second;
}

ASMDB_DIRT_INNER* fabgen_create_dirt_for_arch_group(ASMDB_DIRT* root, ASMDB_DIRT_TYPE type,
                                                    ASMDB_ARCH_GROUP_BASE* group) {
  if (root == nullptr || group == nullptr) return nullptr;
  // Only an inner node can take children; with a leaf as root nothing is created or remembered.
  ASMDB_DIRT_INNER* inner = root->get_inner();
  if (inner == nullptr) return nullptr;
  ASMDB_DIRT_INNER* node = MEM_NEW(ASMDB_MODULE, "db/host/fabgen_finders", ASMDB_DIRT_INNER, type);
  // The node joins the tree as a direct child of the root, while the table keeps just a pointer to
  // it. The entry must therefore be dropped when the root or the group goes away, which the two
  // forget functions do.
  inner->add_child(node);
  // A second creation for the same group makes a new node; the group's node is the newest.
  dirt_nodes()[root][group] = node;
  return node;
}

// The group may have a node under several roots, so each root's table is searched. A stale entry
// could otherwise answer for a new group allocated at the same address.
void asmdb_forget_dirt_of_group(const ASMDB_ARCH_GROUP_BASE* group) {
  auto& all = dirt_nodes();
  for (auto& r : all) r.second.erase(group);
}

void asmdb_forget_dirt_of_root(const ASMDB_DIRT* root) { dirt_nodes().erase(root); }

// The result points into the table itself, not to a copy: it shows later changes and is valid
// until the root's entry is erased. Adding other roots does not move it.
const ASMDB_GROUP_DIRT_NODES* asmdb_get_dirt_of_root(const ASMDB_DIRT* root) {
  const auto& all = dirt_nodes();
  const auto r = all.find(root);
  return r == all.end() ? nullptr : &r->second;
}

// Replaces the root's whole table with a copy of `nodes`. An empty table removes the entry, so
// asmdb_get_dirt_of_root then returns null and not an empty map.
void asmdb_set_dirt_of_root(const ASMDB_DIRT* root, const ASMDB_GROUP_DIRT_NODES& nodes) {
  if (nodes.empty())
    dirt_nodes().erase(root);
  else
    dirt_nodes()[root] = nodes;
}
