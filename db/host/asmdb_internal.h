// Host-internal helpers shared by the database sources (not part of the plug-in's view).
#ifndef ASMDB_INTERNAL_H
#define ASMDB_INTERNAL_H

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "msg_export.h"

// Reports of the database's own checks go out under this module name.
#define ASMDB_MODULE "ASMDB"

// Forget remembered information-tree nodes of a group (it is being deleted) or of a root
// (it is being deleted), so a later object at the same address does not inherit them.
void asmdb_forget_dirt_of_group(const ASMDB_ARCH_GROUP_BASE* group);
void asmdb_forget_dirt_of_root(const ASMDB_DIRT* root);
// The group nodes remembered under a root (fabgen_create_dirt_for_arch_group), for the die
// checkpoint to keep and put back; null when there are none. Setting an empty list forgets
// the root.
using ASMDB_GROUP_DIRT_NODES = std::unordered_map<const ASMDB_ARCH_GROUP_BASE*, ASMDB_DIRT_INNER*>;
const ASMDB_GROUP_DIRT_NODES* asmdb_get_dirt_of_root(const ASMDB_DIRT* root);
void asmdb_set_dirt_of_root(const ASMDB_DIRT* root, const ASMDB_GROUP_DIRT_NODES& nodes);

// Counts every change of any die's make-up (a block description, group, labelled mux, mux,
// aux or selection mux, aux map or wrapped group added or replaced), so the die checkpoint
// sees in O(1) that nothing was added since it was taken. Process-wide: a change of another
// die only costs the checkpoint its full comparison.
void asmdb_note_makeup_change();
unsigned long long asmdb_makeup_changes();

// "what: NOUN N out of range (PLURAL M)", reported under ASMDB with the given path.
void asmdb_report_range(const char* path, int line, const char* what, const char* noun, unsigned value,
                        const char* limit_name, unsigned limit);

// Every named block type with its name, in ascending order of type (the names table).
std::vector<std::pair<int, std::string>> asmdb_get_block_type_names();

#endif  // ASMDB_INTERNAL_H
