// The fixture of the control-block builder tests (VESKA and NIXOR): a die holding the
// builder's groups, a reader run on a short "$CRAM" text or a fixture file, and what the
// reader wrote into the groups.
#ifndef CB_TEST_SUPPORT_H
#define CB_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "test_support.h"

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE CB_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(7);

template <class BUILDER>
class CB_TEST : public BUILDER_TEST<BUILDER> {
 protected:
  void SetUp() override {
    BUILDER_TEST<BUILDER>::SetUp();
    new_die();
    this->m_builder.build_cb_groups(this->m_die.get());
  }
  // An empty die, as in logic-block-only mode.
  void new_die() { this->m_die.reset(MEM_NEW("TEST", "tests/cb_test_support", ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }

  // Reads the lines, a "$CRAM" section followed by "$CFF"; answers the reader's answer.
  bool read(const std::string& lines) {
    this->m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    return read_open_file();
  }
  bool read_fixture(const std::string& name) {
    this->m_file = std::make_unique<FABGEN_RBA_FILE>();
    EXPECT_TRUE(this->m_file->open(std::string(FABGEN_TEST_DATA_DIR) + "/" + name));
    return read_open_file();
  }
  bool read_open_file() {
    this->m_parser = parser_at_first_line(*this->m_file, &this->m_device.basic_info, &this->m_device.die_info);
    return this->m_builder.read_rba_cram_cb(*this->m_file, this->m_parser.get(), this->m_die.get());
  }

  ASMDB_ARCH_GROUP_STD* leim(int type) {
    return fabgen_find_arch_group_std(this->m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), -1, CB_BLOCK);
  }
  ASMDB_ARCH_GROUP_DUMB* invert(int type) {
    return fabgen_find_arch_group_dumb(this->m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), -1, CB_BLOCK);
  }
  // Every position of the die's groups holding a value other than -1, as
  // "type/slot/position=value" (aux and selection muxes as slot "a" and "s").
  std::vector<std::string> written() {
    std::vector<std::string> out;
    ASMDB_DIE* die = this->m_die.get();
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = die->get_arch_group(g);
      const std::string key = std::to_string(base->get_type()) + "/";
      if (ASMDB_ARCH_GROUP_DUMB* d = base->cast_to_dumb()) {
        if (d->get_bit_value(0) != -1) out.push_back(key + "0=" + std::to_string(d->get_bit_value(0)));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = base->cast_to_std();
      auto add_mux = [&](const ASMDB_MUX* m, const std::string& where) {
        for (unsigned p = 0; p < m->get_size(); ++p)
          if (m->get_values()[p] != -1)
            out.push_back(key + where + "/" + std::to_string(p) + "=" + std::to_string(m->get_values()[p]));
      };
      add_mux(s->get_mux(0, 0), "0");
      add_mux(s->get_aux_mux(0), "a");
      add_mux(s->get_selection_mux(0), "s");
      add_mux(s->get_mux(0, 1), "1");
    }
    return out;
  }
};

#endif  // CB_TEST_SUPPORT_H
