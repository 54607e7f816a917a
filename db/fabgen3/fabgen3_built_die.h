// The die a family builder built last. A builder's block builders keep, from the build on,
// what they made in that die (groups, muxes, registries, index caches, counts); so a second
// build starts from block builders made afresh, as a new builder's are, and only the die
// built last is read. Nothing of an earlier die is touched again, whether the caller still
// holds it or has given it back.
#ifndef FABGEN3_BUILT_DIE_H
#define FABGEN3_BUILT_DIE_H

#include "asmdb_export.h"

class FABGEN3_BUILT_DIE {
 public:
  // At the start of build_asmdb, before anything is made: forgets the die built last and, when
  // an earlier build has used the block builders, calls `renew` to make them afresh (it may
  // throw; the builder then has no die to read).
  template <class RENEW>
  void begin_build(RENEW renew) {
    m_die = nullptr;
    const bool used = m_used;
    m_used = true;
    if (used) renew();
  }
  // At each return of build_asmdb: the die it returns.
  ASMDB_DIE* built(ASMDB_DIE* die) {
    m_die = die;
    return die;
  }
  // Whether `die` is the die built last. Any other die (null, an earlier one, another
  // builder's) is reported under `report_path`, once, and the caller reads nothing into it.
  bool is_built_last(const ASMDB_DIE* die, const char* report_path) const;

 private:
  bool m_used = false;
  ASMDB_DIE* m_die = nullptr;
};

#endif  // FABGEN3_BUILT_DIE_H
