// Pieces the DQS logic tests of BROMIX and SORVIK share on top of test_support.h: an RBA text
// with a parser standing on its first line, the index caches the IO reader hands the DQS
// logic LEIM handlers, and the stage maps of a heterogeneous LEIM instance.
#ifndef DQS_LOGIC_TEST_RIG_H
#define DQS_LOGIC_TEST_RIG_H

#include <memory>
#include <string>
#include <vector>

#include "test_support.h"

// A parser standing on the first line of an RBA text (made before the call under test:
// making it clears the reports and the log).
struct DQS_LINE {
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
};
inline DQS_LINE dqs_line(FABGEN_DEVICE& dev, const std::string& text, bool cff = false) {
  DQS_LINE l;
  l.file = rba_text(text);
  l.parser = parser_at_first_line(*l.file, &dev.basic_info, &dev.die_info, cff);
  return l;
}
// A parser standing on the first line of a "$CFF" text.
inline DQS_LINE dqs_cff_text(FABGEN_DEVICE& dev, const std::string& lines) {
  return dqs_line(dev, "$CFF\n" + lines, true);
}

// Index caches of three-line tuples as the IO reader makes them.
struct DQS_CACHES {
  explicit DQS_CACHES(unsigned n) {
    for (unsigned i = 0; i < n; ++i)
      v.push_back(MEM_NEW("TEST", "tests/dqs_logic_test_rig", FABGEN_MUX_INDEX_CACHE, 3u));
  }
  ~DQS_CACHES() {
    for (FABGEN_MUX_INDEX_CACHE* c : v) mem_delete_object(c);
  }
  DQS_CACHES(const DQS_CACHES&) = delete;
  DQS_CACHES& operator=(const DQS_CACHES&) = delete;
  // The caches that have numbered a tuple.
  std::vector<unsigned> used() const {
    std::vector<unsigned> out;
    for (unsigned i = 0; i < v.size(); ++i)
      if (v[i]->get_num_indices() != 0) out.push_back(i);
    return out;
  }
  MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*> v;
};

// The mapping-mux values of a heterogeneous stage (slot) of an instance; none for another mux.
inline std::vector<int> dqs_stage_mapping(ASMDB_ARCH_GROUP_STD* group, unsigned instance, unsigned slot) {
  auto* mux = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, slot));
  return mux != nullptr ? mux_values(mux->get_mapping_mux()) : std::vector<int>{};
}

#endif  // DQS_LOGIC_TEST_RIG_H
