// The VESKA option-register builder: its groups with their fixed bit positions, and the
// default and forced bits of the die, for VESKA, NIXOR and another family.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_veska_option_reg.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE OPTION_REG_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(73);

using V = std::vector<int>;

int bit(unsigned n) { return static_cast<int>(0x88000000u + n); }
V bits(unsigned first, unsigned last) {
  V v;
  for (unsigned n = first; n <= last; ++n) v.push_back(bit(n));
  return v;
}
V concat(std::initializer_list<V> parts) {
  V v;
  for (const V& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// The groups as listed for the register: name, type, kind ('d' DUMB, 'f' DUMB with the
// flag, 'e' encoded, 'm' mapped) and the option bit of each group bit.
struct ROW {
  const char* name;
  int type;
  char kind;
  std::vector<unsigned> group_bits;
};
const std::vector<ROW>& rows() {
  static const std::vector<ROW> r = {
      {"OPTION_REG_USE_CLKUSR", 2360, 'd', {0}},
      {"OPTION_REG_RELEASE_CLEAR_BEFORE_TRI", 2362, 'd', {2}},
      {"OPTION_REG_USE_INITDONE", 2363, 'd', {3}},
      {"DEVICE_USE_GLOBAL_CLEAR", 2331, 'd', {4}},
      {"DEVICE_USE_GLOBAL_TRI", 2332, 'd', {5}},
      {"OPTION_REG_ENABLE_AUTO_RECONFIGURE", 2364, 'f', {6}},
      {"OPTION_REG_USE_ERROR_DETECT", 2365, 'm', {8, 92}},
      {"OPTION_REG_SELECT_SPI_PIN_STATE", 2366, 'e', {9, 10}},
      {"OPTION_REG_SET_POF_ID", 2367, 'e', {11, 12, 13, 14, 15, 16, 17, 18}},
      {"OPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER", 2368, 'e', {27, 28, 29, 30, 31, 32, 33, 34}},
      {"OPTION_REG_USE_NCEO", 2371, 'd', {91}},
      {"OPTION_REG_WAIT_FOR_OCTDONE", 2372, 'd', {93}},
  };
  return r;
}

// Die bits of every family, in the order added.
const V kDefaults = concat({bits(19, 26), bits(35, 37), bits(39, 86), bits(88, 90), bits(96, 127)});
const V kForced = concat({{bit(1), bit(7), bit(38), bit(87)}, bits(94, 95), bits(128, 159)});

class VeskaOptionRegTest : public BUILDER_TEST<FABGEN3_VESKA_OPTION_REG_BUILDER> {
 protected:
  void build(int family) {
    m_device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    m_die.reset(MEM_NEW("TEST", "tests/veska_option_reg_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder.build_option_reg_groups(m_die.get());
  }
  // Checks the twelve groups: keys, shapes, bit positions and the log.
  void expect_groups() {
    ASSERT_EQ(m_die->get_num_arch_groups(), 12u);
    std::string expected_log;
    for (unsigned g = 0; g < 12; ++g) {
      const ROW& row = rows()[g];
      SCOPED_TRACE(row.name);
      expected_log += std::string(row.name) + "\n";
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      EXPECT_EQ(base->get_type(), row.type);
      EXPECT_EQ(base->get_index(), -1);
      EXPECT_EQ(base->get_block_type(), OPTION_REG_BLOCK);
      if (row.kind == 'd' || row.kind == 'f') {
        ASMDB_ARCH_GROUP_DUMB* d = base->cast_to_dumb();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->get_count(), 1u);
        EXPECT_EQ(d->get_flag(), row.kind == 'f');
        EXPECT_EQ(d->get_bit_value(0), bit(row.group_bits[0]));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = base->cast_to_std();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->get_num_instances(), 1u);
      ASSERT_EQ(s->get_num_mux_slots(), 1u);
      const ASMDB_MUX* mux = s->get_mux(0, 0);
      EXPECT_EQ(mux->get_kind(), row.kind == 'm' ? ASMDB_MUX_KIND_MAPPED_ENCODED : ASMDB_MUX_KIND_ENCODED);
      V expected;
      for (unsigned n : row.group_bits) expected.push_back(bit(n));
      EXPECT_EQ(mux_values(mux), expected);
      if (row.kind == 'm') {
        // Setting 0: bit 8 alone (code 1), setting 1: bit 92 alone (code 2), setting 2: neither.
        EXPECT_EQ(static_cast<const ASMDB_MAPPED_ENCODED_MUX*>(mux)->get_aux_mux(), s->get_aux_mux(0));
        const ASMDB_MUX* aux = s->get_aux_mux(0);
        ASSERT_NE(aux, nullptr);
        EXPECT_EQ(aux->get_kind(), ASMDB_MUX_KIND_SIMPLE);
        EXPECT_EQ(mux_values(aux), V({1, 2, 0}));
      } else {
        EXPECT_EQ(s->get_aux_mux(0), nullptr);
      }
    }
    EXPECT_EQ(CERR.get_captured_text(), expected_log);
  }
};

TEST_F(VeskaOptionRegTest, VeskaPlacesEveryOptionBitOnce) {
  for (int family : {12, 14}) {
    SCOPED_TRACE(family);
    CERR.clear_captured();
    build(family);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    expect_groups();
    EXPECT_EQ(m_die->get_default_bits(), kDefaults);
    EXPECT_EQ(m_die->get_forced_bits(), kForced);

    // Bits 0 to 159: each exactly once, as a group bit, a default bit or a forced bit.
    std::map<int, int> uses;
    for (const ROW& row : rows())
      for (unsigned n : row.group_bits) ++uses[bit(n)];
    for (int a : m_die->get_default_bits()) ++uses[a];
    for (int a : m_die->get_forced_bits()) ++uses[a];
    EXPECT_EQ(uses.size(), 160u);
    for (const auto& [address, count] : uses) EXPECT_EQ(count, 1) << std::hex << address;
    EXPECT_EQ(uses.count(bit(0)) + uses.count(bit(159)), 2u);
  }
}

TEST_F(VeskaOptionRegTest, NixorAddsBitsUpTo239WithTheListedRepeatOfBit35) {
  build(46);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  expect_groups();
  // The register's list repeats default bit 35 before 161 to 224; bit 160 gets nothing.
  EXPECT_EQ(m_die->get_default_bits(), concat({kDefaults, {bit(35)}, bits(161, 224)}));
  EXPECT_EQ(m_die->get_forced_bits(), concat({kForced, bits(225, 239)}));
  EXPECT_EQ(bit(239), static_cast<int>(0x880000EFu));
  EXPECT_EQ(bit(92), static_cast<int>(0x8800005Cu));
}

TEST_F(VeskaOptionRegTest, OtherFamilyGetsTheVeskaBitsAndAReport) {
  build(48);
  expect_groups();
  EXPECT_EQ(m_die->get_default_bits(), kDefaults);
  EXPECT_EQ(m_die->get_forced_bits(), kForced);
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  const MSG_REPORT_RECORD& r = MSG_INTERNAL_ERROR::get_reports()[0];
  EXPECT_EQ(r.text, "Unsupported family");
  EXPECT_EQ(r.module, "FABGEN3");
  EXPECT_EQ(r.path, "db/fabgen3/fabgen3_veska_option_reg");
}

}  // namespace
