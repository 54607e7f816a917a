// The rows of a transceiver builder that makes its groups in pairs, each row a global group
// of every channel (or quad) of the die and, for most rows, a local twin of one quad's: the
// row's progress line, then each group's key, instance count and shape, walked in build
// order over the die's global and local group lists. The GLEVOR and MOLTA PCS and PMA tests
// write their rows; this header checks them.
#ifndef FABGEN3_TESTS_HSSI_PAIR_ROWS_H
#define FABGEN3_TESTS_HSSI_PAIR_ROWS_H

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "asmdb_export.h"

namespace hssi_pair_rows {

enum PAIR_KIND {
  LINE_ONLY,  // a progress line and no group
  DUMB,
  ENCODED,
  MAPPED,   // mapped encoded mux 0 over an aux simple mux
  STL_MAP,  // STL-mapped group
};

struct PAIR_ROW {
  std::string line;  // "": no progress line of its own
  PAIR_KIND kind;
  int type, block, index;
  unsigned global_instances;
  unsigned local_instances;  // 0: no twin
  unsigned flag_or_bits;     // DUMB: the flag; otherwise the width of mux 0
  unsigned settings;         // MAPPED: the entries of the aux mux; 0: not looked at
};

// The log's lines and the two group lists hold the rows' lines and groups, in row order, and
// nothing more.
inline void expect_rows_in_order(const std::vector<PAIR_ROW>& rows, const std::vector<std::string>& log,
                                 const std::vector<ASMDB_ARCH_GROUP_BASE*>& global,
                                 const std::vector<ASMDB_ARCH_GROUP_BASE*>& local) {
  std::size_t line = 0, g = 0, twin = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const PAIR_ROW& c = rows[r];
    SCOPED_TRACE("row " + std::to_string(r) + " " + std::to_string(c.type) + "/" + std::to_string(c.block) + "/" +
                 std::to_string(c.index) + " " + c.line);
    if (!c.line.empty()) {
      ASSERT_LT(line, log.size());
      EXPECT_EQ(log[line++], c.line);
    }
    if (c.kind == LINE_ONLY) continue;
    for (bool is_local : {false, true}) {
      if (is_local && c.local_instances == 0) continue;
      ASSERT_LT(is_local ? twin : g, is_local ? local.size() : global.size()) << is_local;
      ASMDB_ARCH_GROUP_BASE* group = is_local ? local[twin++] : global[g++];
      EXPECT_EQ(static_cast<int>(group->get_type()), c.type) << is_local;
      EXPECT_EQ(static_cast<int>(group->get_block_type()), c.block) << is_local;
      EXPECT_EQ(group->get_index(), c.index) << is_local;
      if (c.kind == DUMB) {
        ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb();
        ASSERT_NE(d, nullptr) << is_local;
        EXPECT_EQ(d->get_count(), is_local ? c.local_instances : c.global_instances) << is_local;
        EXPECT_EQ(d->get_flag(), c.flag_or_bits != 0) << is_local;
        continue;
      }
      if (c.kind == STL_MAP) {
        ASMDB_ARCH_GROUP_STLMAP* s = group->cast_to_stlmap();
        ASSERT_NE(s, nullptr) << is_local;
        EXPECT_EQ(s->get_num_instances(), is_local ? c.local_instances : c.global_instances) << is_local;
        EXPECT_EQ(s->get_mux(0, 0)->get_size(), c.flag_or_bits) << is_local;
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
      ASSERT_NE(s, nullptr) << is_local;
      EXPECT_EQ(s->get_num_instances(), is_local ? c.local_instances : c.global_instances) << is_local;
      const ASMDB_MUX* mux = s->get_mux(0, 0);
      ASSERT_NE(mux, nullptr) << is_local;
      EXPECT_EQ(mux->get_kind(), c.kind == ENCODED ? ASMDB_MUX_KIND_ENCODED : ASMDB_MUX_KIND_MAPPED_ENCODED)
          << is_local;
      EXPECT_EQ(mux->get_size(), c.flag_or_bits) << is_local;
      if (c.kind == MAPPED && c.settings > 0) {
        ASSERT_NE(s->get_aux_mux(0), nullptr) << is_local;
        EXPECT_EQ(s->get_aux_mux(0)->get_size(), c.settings) << is_local;
      }
    }
  }
  EXPECT_EQ(line, log.size());
  EXPECT_EQ(g, global.size());
  EXPECT_EQ(twin, local.size());
}

}  // namespace hssi_pair_rows

#endif  // FABGEN3_TESTS_HSSI_PAIR_ROWS_H
