// What every family builder does with the block builders it owns by plain pointer: creates
// the ones without a constructor of their own, and gives each back once. Include it after
// defining FABGEN3_THIS_FILE: the memory tracker files what it creates under that source.
#ifndef FABGEN3_OWNED_H
#define FABGEN3_OWNED_H

#include "fabgen3_common.h"

namespace fabgen3_owned {

// Deletes `owned` and forgets it; null is left alone.
template <class T>
void release(T*& owned) {
  if (owned == nullptr) return;
  FABGEN3_DELETE(owned);
  owned = nullptr;
}

// A block builder without a constructor of its own: created, then its first three fields filled in.
template <class RECORD>
RECORD* new_record(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt) {
  RECORD* record = FABGEN3_NEW(RECORD);
  record->m_basic_info = basic_info;
  record->m_die_info = die_info;
  record->m_dirt = dirt;
  return record;
}

}  // namespace fabgen3_owned

#endif  // FABGEN3_OWNED_H
