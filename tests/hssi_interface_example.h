// A transceiver family's bundled example (SORVIK, MOLTA, GLEVOR) read whole, with lines added,
// for the interface tests: what each read gives, the die (as JSON and by entry), its reports,
// and the file of interface names no row takes that the plug-in writes in the working
// directory.
#ifndef HSSI_INTERFACE_EXAMPLE_H
#define HSSI_INTERFACE_EXAMPLE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "example_lines.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace hssi_interface_example {

inline const char* const INTERFACE_FILE = "hssi_interface.txt";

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
