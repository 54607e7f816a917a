// The DURNE "$CRAM" readers whose run of block lines can end the file: a run whose last line
// is the file's last (with or without its line end) places that line's bit as a run ended by
// the next section does. Lines and device are the bundled example's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_cb.h"
#include "fabgen3_durne_dqs.h"
#include "fabgen3_durne_lines.h"
#include "fabgen3_durne_mac.h"
#include "fabgen3_durne_mlab.h"
#include "fabgen3_durne_serdes_dpa.h"
#include "fabgen3_durne_tsd.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";

// Every place of the die that holds the address: "type:index:block@stored" for a plain bit,
// with "/slot/bit" for a mux bit.
std::vector<std::string> places_of(ASMDB_DIE& die, int address) {
  std::vector<std::string> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die.get_arch_group(i);
    if (ASMDB_ARCH_GROUP_CERBERUS* wrapper = g->cast_to_cerberus()) g = wrapper->get_arch_group();
    const std::string key = std::to_string(static_cast<int>(g->get_type())) + ":" + std::to_string(g->get_index()) +
                            ":" + std::to_string(static_cast<int>(g->get_block_type())) + "@";
    if (const ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      for (unsigned s = 0; s < d->get_num_stored_instances(); ++s)
        if (d->get_stored_bit_value(s) == address) out.push_back(key + std::to_string(s));
      continue;
    }
    const auto* muxed = dynamic_cast<const ASMDB_ARCH_GROUP_MUXED*>(g);
    if (muxed == nullptr) continue;
    for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s)
      for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot) {
        const std::vector<int> bits = mux_values(muxed->get_stored_mux(s, slot));
        for (std::size_t b = 0; b < bits.size(); ++b)
          if (bits[b] == address)
            out.push_back(key + std::to_string(s) + "/" + std::to_string(slot) + "/" + std::to_string(b));
      }
  }
  return out;
}

class DurneLinesEofTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, m_device, error)) << error;
  }
  void TearDown() override {
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  FABGEN_DEVICE m_device;
};

using READER = bool (*)(FABGEN3_DURNE_UNIFIED_BUILDER&, FABGEN_RBA_FILE&, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*,
                        ASMDB_DIE*);

TEST_F(DurneLinesEofTest, ARunThatEndsTheFilePlacesItsLastBit) {
  struct CASE {
    const char* name;
    READER reader;
    std::string first, last;  // two lines of the run, their address left out
    std::string next = "";    // a run of the same reader between them, if any
  };
  const CASE cases[] = {
      {"MLAB", [](auto& u, auto& f, auto* p, auto* d) { return u.m_mlab_builder->read_rba_cram_mlab(f, p, d); },
       "DURNE_MLAB 0 0 1 1 0 @ RCLKEN", "DURNE_MLAB 0 0 1 1 0 @ RCLKINV0"},
      {"MAC", [](auto& u, auto& f, auto* p, auto* d) { return u.m_mac_builder->read_rba_cram_mac(f, p, d); },
       "DURNE_MAC 0 0 7 1 0 @ RACCSUB", "DURNE_MAC 0 0 7 1 0 @ RASYMSATA"},
      {"SERDES receiver",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_serdes_dpa_builder->read_rba_cram_serdes_dpa(f, p, d); },
       "DURNE_RX_DES 0 0 0 6 0 @ RBSLIPCFG0", "DURNE_RX_DES 0 0 0 6 0 @ RBSLIPCFG1"},
      {"SERDES transmitter after the receiver",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_serdes_dpa_builder->read_rba_cram_serdes_dpa(f, p, d); },
       "DURNE_RX_DES 0 0 0 6 0 @ RBSLIPCFG0", "DURNE_TX_SER 0 0 11 6 0 @ RDPACLKOUT",
       "DURNE_TX_SER 0 0 11 6 0 @ RCLKPHASE"},
      {"configuration block",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_cb_builder->read_rba_cram_cb(f, p, d); },
       "DURNE_JTAG 0 0 11 0 0 @ JTAG_USRCD0", "DURNE_JTAG 0 0 11 0 0 @ OPT_REG10"},
      {"TSD", [](auto& u, auto& f, auto* p, auto* d) { return u.m_tsd_builder->read_rba_cram_tsd(f, p, d); },
       "DURNE_ADCTSD 0 0 10 0 0 @ RTSDEN", "DURNE_ADCTSD 0 0 10 0 0 @ RCODE85C7"},
      {"DQS", [](auto& u, auto& f, auto* p, auto* d) { return u.m_dqs_builder->read_rba_cram_dqs(f, p, d); },
       "DURNE_DQS 0 0 3 7 0 @ RDQS0", "DURNE_DQS 0 0 3 7 0 @ RDQS1"},
      {"leveling", [](auto& u, auto& f, auto* p, auto* d) { return u.m_dqs_builder->read_rba_cram_leveling(f, p, d); },
       "DURNE_LEVELLING_DELAY_CHAINS 0 0 8 7 0 @ RLEVDLY1", "DURNE_LEVELLING_DELAY_CHAINS 0 0 8 7 0 @ RLEVDLY3"},
  };
  const auto at = [](std::string line, int address) {
    return line.replace(line.find('@'), 1, std::to_string(address));
  };
  // The run's end: the next section's name, the file's end after a line end, and the file's
  // end right after the last bit name.
  const std::vector<std::string> endings = {"\n$CFF\n", "\n", ""};
  for (const CASE& c : cases) {
    std::vector<std::string> first_places, last_places;
    for (std::size_t e = 0; e < endings.size(); ++e) {
      SCOPED_TRACE(::testing::Message() << c.name << ", ending " << e);
      FABGEN3_DURNE_UNIFIED_BUILDER builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info,
                                            m_device.dirt);
      DIE_PTR die(builder.build_asmdb(&m_device.basic_info));
      MSG_INTERNAL_ERROR::clear_reports();
      std::string text = "$CRAM\n" + at(c.first, 900) + "\n";
      if (!c.next.empty()) text += at(c.next, 901) + "\n";
      text += at(c.last, 902) + endings[e];
      FABGEN_RBA_FILE file;
      file.open_text(text, "test.rba");
      FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 4, 6, 2);
      ASSERT_TRUE(parser.read_section_name(file));
      ASSERT_TRUE(parser.read_rba_cram_prefix(file));
      EXPECT_FALSE(c.reader(builder, file, &parser, die.get()));
      EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
      const std::vector<std::string> first = places_of(*die, 900), last = places_of(*die, 902);
      if (e == 0) {
        // Ended by the next section: each line placed, each on places of its own.
        EXPECT_FALSE(first.empty());
        EXPECT_FALSE(last.empty());
        EXPECT_NE(first, last);
        first_places = first;
        last_places = last;
      } else {
        EXPECT_EQ(first, first_places);
        EXPECT_EQ(last, last_places);
      }
    }
  }
}

// The shared taker of a block's lines: to the file's end, or up to another block's line.
TEST_F(DurneLinesEofTest, TheLineTakerStopsAtTheFilesEndOrAnotherBlock) {
  static const FABGEN3_DURNE_BLOCK_NAME names[] = {{"DURNE_X", DURNE_NAME_EXACT}, {"_Y_", DURNE_NAME_CONTAINS}};
  struct CASE {
    std::string lines;
    bool more;
    std::string left;  // the prefix the taker stops on
  };
  const CASE cases[] = {
      {"DURNE_X 0 0 0 0 0 1 A\nDURNE_X 0 0 0 0 0 2 B\n", false, ""},
      {"DURNE_X 0 0 0 0 0 1 A\nQ_Y_R 0 0 0 0 0 2 B", false, ""},
      {"Q_Y_R 0 0 0 0 0 1 A\nDURNE_XX 0 0 0 0 0 2 B\n", true, "DURNE_XX"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    FABGEN_RBA_FILE file;
    file.open_text("$CRAM\n" + c.lines, "test.rba");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 4, 6, 2);
    ASSERT_TRUE(parser.read_section_name(file));
    ASSERT_TRUE(parser.read_rba_cram_prefix(file));
    EXPECT_EQ(fabgen3_durne_take_block_lines(file, &parser, names), c.more);
    if (c.more) {
      EXPECT_EQ(parser.get_prefix(), c.left);
    }
    EXPECT_EQ(file.get_end_flag(), !c.more);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

}  // namespace
