// A transceiver family's bundled example (SORVIK, MOLTA, GLEVOR) read whole, with lines added,
// for the interface tests: what each read gives, the die (as JSON and by entry), its reports,
// and the file of interface names no row takes that the plug-in writes in the working
// directory.
#ifndef HSSI_INTERFACE_EXAMPLE_H
#define HSSI_INTERFACE_EXAMPLE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "example_lines.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace hssi_interface_example {

inline const char* const INTERFACE_FILE = "hssi_interface.txt";

// The last first-stage LEIM line of the SORVIK and of the MOLTA example (MOLTA's, like
// SORVIK's last unnamed one, fills a test-in group): lines added after them come after the
// lines of their kind.
inline const char* const SORVIK_LAST_LEIM_1 = "20095 11 LAB33 IN0 LAB34 IN1 LAB35 IN2 DQS1R8C19_NUPDTEN_CORE";
inline const char* const MOLTA_LAST_LEIM_1 = "333471 103 LAB45 NODE0 LAB46 NODE1 LAB47 NODE2 NA";

// Sets an entry of an STD group of the die: "type:index:block@instance/slot/position", or
// ".../line N" for the code of LAB line N in a heterogeneous mux; false when there is none.
inline bool set_place(ASMDB_DIE* die, const std::string& place, int value) {
  int type = 0;
  int index = 0;
  int block = 0;
  unsigned instance = 0;
  unsigned slot = 0;
  char rest[32] = {};
  if (std::sscanf(place.c_str(), "%d:%d:%d@%u/%u/%31[^\n]", &type, &index, &block, &instance, &slot, rest) != 6)
    return false;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index,
                                                           static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(block));
  if (group == nullptr || instance >= group->get_num_instances()) return false;
  ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (mux == nullptr) return false;
  unsigned line = 0;
  if (std::sscanf(rest, "line %u", &line) == 1) {
    if (mux->get_kind() != ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED) return false;
    mux = static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)->get_mapping_mux();
  } else {
    line = static_cast<unsigned>(std::atoi(rest));
  }
  if (line >= mux->get_size()) return false;
  mux->set_bit_value(line, value);
  return true;
}

struct READ {
  std::string die;  // as JSON
  std::map<std::string, int> entries;
  example_lines::REPORTS reports;
  std::string interface_file;
};

class EXAMPLE_TEST : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    std::remove(INTERFACE_FILE);
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The example ("molta_small") read as it is, which must read cleanly and name nothing in the
  // interface file; kept for the next call on the same example. False when it does not load.
  bool load(const std::string& example) {
    if (example == m_loaded) return true;
    m_loaded.clear();
    if (!m_example.load(example)) {
      ADD_FAILURE() << m_example.m_error;
      return false;
    }
    m_text = example_lines::example_rba(example);
    m_base = read(m_text);
    EXPECT_EQ(m_base.reports, example_lines::REPORTS{}) << "the example reads cleanly";
    EXPECT_EQ(m_base.interface_file, "");
    if (m_text.empty()) return false;
    m_loaded = example;
    return true;
  }
  // `text` read on the example's device; `edit`, when given, changes the die before it is
  // taken.
  READ read(const std::string& text, const std::function<void(ASMDB_DIE*)>& edit = nullptr) {
    std::remove(INTERFACE_FILE);
    READ out;
    if (!m_example.read(text)) {
      ADD_FAILURE() << "no builder";
      return out;
    }
    if (edit) edit(m_example.m_die.get());
    out.die = m_example.die_json();
    out.entries = example_lines::entries_of(*m_example.m_die);
    out.reports = example_lines::reports();
    out.interface_file = read_file(INTERFACE_FILE);
    return out;
  }

  example_lines::EXAMPLE_READER m_example;
  std::string m_loaded;
  std::string m_text;
  READ m_base;
};

}  // namespace hssi_interface_example

#endif  // HSSI_INTERFACE_EXAMPLE_H
