// Checked bit writes into arch groups, for positions that come from a file: a write outside
// the group's instances or the mux's bits would land on another instance's or setting's
// bit, so it is reported and not written. Included after fabgen3_common.h: reports carry the
// includer's path, so each source file has its own copy (internal linkage).
#ifndef FABGEN3_BIT_WRITES_H
#define FABGEN3_BIT_WRITES_H

#include "asmdb_export.h"

// Bit `bit` of the mux in `slot` of `instance`; whether it was set.
static inline bool fabgen3_set_std_bit(ASMDB_ARCH_GROUP_STD* group, int address, unsigned bit, unsigned instance,
                                       unsigned slot) {
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return false;
  const ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return false;
  if (!FABGEN3_CHECK(bit < mux->get_size(), "mux_bit < mux->get_size()")) return false;
  group->set_mux_bit_value(address, bit, instance, slot);
  return true;
}

// Bit `bit` of the code mux in `slot` of `instance` of a setting-mapped group.
static inline void fabgen3_set_std_bit(ASMDB_ARCH_GROUP_STLMAP_BASE* group, int address, unsigned bit,
                                       unsigned instance, unsigned slot) {
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return;
  const ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return;
  if (!FABGEN3_CHECK(bit < mux->get_size(), "mux_bit < mux->get_size()")) return;
  group->set_mux_bit_value(address, bit, instance, slot);
}

// The bit of `instance`.
static inline void fabgen3_set_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int address, unsigned instance) {
  if (!FABGEN3_CHECK(instance < group->get_count(), "instance < arch_group->get_count()")) return;
  group->set_bit_value(address, instance);
}

#endif  // FABGEN3_BIT_WRITES_H
