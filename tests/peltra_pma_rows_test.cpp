// Row sweeps of the PELTRA transceiver PMA on the two-quad device (tests/data/peltra_hssi):
// every group row of the PMA table against the listed rows (pma_group_rows.txt), and the
// rules of the PLL, CMU, receiver and transmitter handlers that the handler tests leave out,
// each read at the last number of its range (placed) and the first past it (placed nowhere).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;

// Ends in a slash because the tests append bare file names to it, such as "device.json" and
// "pma_group_rows.txt". The leading std::string makes both + operations string concatenation.
const std::string DATA_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/";

// Holds one loaded device, the builder made from it and the die that the builder fills. Nothing is
// loaded in a SetUp: a test must call build() first, either directly as the row test does or
// through sweep() in the derived fixture. Until then all three pointers are null.
class PeltraPmaRowsTest : public QUIET_HOST_TEST {
 protected:
  // Takes the objects down in the reverse order of their dependence, then hands over to the base
  // fixture last, so its own teardown runs when nothing of this fixture is left.
  void TearDown() override {
    // The builder was constructed with pointers to basic_info and die_info inside m_device, so it
    // has to go before the device. Resetting the device first would leave it holding dangling
    // pointers for the rest of the teardown.
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    // The base devices are reached through a static call and not through a member, so resetting
    // the three pointers does not cover them. Clearing them here keeps one test's device from
    // being carried into the next.
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // Loads the device and runs the group construction that both kinds of test examine. It returns
  // void because the ASSERT_ macros leave the function with a plain return, which would not
  // compile in a function that returns a value.
  void build() {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    // Parses the device description from text and fills *m_device in place. It must succeed before
    // the builder is made, since the builder takes its device data from there; on failure the
    // loader's error text becomes part of the test message.
    ASSERT_TRUE(fabgen_load_device_text(read_file(DATA_DIR + "device.json"), "peltra_hssi", *m_device, error)) << error;
    // The builder receives the addresses of two members of *m_device, so the device object must
    // stay alive and in place as long as the builder does. Replacing m_device without rebuilding
    // m_builder would break it.
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_pma_rows_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_pma_rows_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // Both calls work on the same die, index maps first and PMA groups second. The row test reads
    // the groups as they stand after these calls, while the rule tests go on to run single
    // handlers on the same die.
    m_builder->build_block_to_container_index_maps(m_die.get());
    m_builder->build_hssi_pma_groups(m_die.get());
    // Drops whatever loading and building reported, along with the captured error output, so a
    // test starts from an empty record and later reports can be put down to its own calls.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }

  // Declared before the builder because members are destroyed in reverse order: even without
  // TearDown, the die and the builder would go first and the device they were built from last.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// ================================================================ group rows

// What one group is: kind, instance count, size and bits as the row list writes them.
using SHAPE = std::tuple<std::string, unsigned, unsigned, unsigned>;
using KEY = std::tuple<int, int, int>;  // type, index, inner block type

// Compares two maps with the same key and value types, "want" expanded from the row file and "got"
// read from the built die. Each wanted entry must be found with an equal shape, and the sizes must
// agree, which together make the two sets identical. A group that is lost, added, resized or given
// another kind therefore fails here.
TEST_F(PeltraPmaRowsTest, EveryGroupRowHasItsKindCountAndSize) {
  build();
  // Per PMA quad on this device: 4 channels, 2 central channels, 1 quad block.
  const std::map<std::string, unsigned> counts = {{"CH", 4}, {"CC", 2}, {"QB", 1}, {"HC", 1}};
  // Keyed by type, index and inner block type, because the type alone does not identify a group:
  // type 1136, for example, exists with index 0 on block 233 and with index 1 on block 229.
  std::map<KEY, SHAPE> want;
  std::ifstream in(DATA_DIR + "pma_group_rows.txt");
  // A missing file would otherwise just give a loop with no passes, and the failure would show up
  // later as a wrong row count instead of as an unreadable file.
  ASSERT_TRUE(in.good());
  // Counts lines of the file, whereas want.size() counts groups. The two differ because one line
  // can cover a range of indices.
  unsigned rows = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with '#' carry no row. The empty() test comes first so that
    // line[0] is read only when there is a character.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, count;
    int type = 0, first = 0, last = 0, block = 0;
    unsigned size = 0, bits = 0;
    // A row has eight whitespace-separated fields in this order: kind, type, count code, first
    // index, last index, block type, size and bits. A missing or non-numeric field puts the stream
    // in a failed state and stops the test at that line. Text after the eighth field is not looked
    // at.
    ASSERT_TRUE(fields >> kind >> type >> count >> first >> last >> block >> size >> bits) << line;
    // Checks the count code before counts.at(count) uses it below. An unknown code thus fails with
    // the offending line in the message, where at() would throw std::out_of_range.
    ASSERT_EQ(counts.count(count), 1u) << line;
    ++rows;
    // Both ends are included: first 0 and last 4 give five groups that differ only in their index,
    // while first and last both -1 give the single group with index -1. emplace() does not
    // overwrite an existing key, so its "second" is false when two rows claim the same group, and
    // that is reported as a failure.
    for (int index = first; index <= last; ++index)
      EXPECT_TRUE(want.emplace(KEY{type, index, block}, SHAPE{kind, counts.at(count), size, bits}).second) << line;
  }
  // The 227 groups exceed the 211 rows by 16 because some rows span several indices. Both numbers
  // must be changed along with the row file. The second check is an ASSERT since comparing the die
  // with an incomplete list would only produce follow-on failures.
  EXPECT_EQ(rows, 211u);
  ASSERT_EQ(want.size(), 227u);

  // Filled from the die with the same KEY and SHAPE conventions as the file rows, so the two sides
  // can be compared with plain equality.
  std::map<KEY, SHAPE> got;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    // The outer group carries the type, index and block type; the count and the bits belong to the
    // group inside it. A group that is not of this wrapper kind stops the test here, whereas
    // hits_of() below passes over such groups.
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(i)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    const KEY key{static_cast<int>(wrapper->get_type()), wrapper->get_index(),
                  static_cast<int>(wrapper->get_block_type())};
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    SHAPE shape;
    // The kind decides which static_cast is valid, so each case reads only what its own class
    // offers. A new kind needs a case here as well as a name for the first field of the row file.
    switch (inner->get_kind()) {
      case ASMDB_ARCH_GROUP_KIND_DUMB: {
        const auto* d = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
        // A dumb group has no mux whose size could be read, so the size column holds its flag as 0
        // or 1 and the bits column is 0.
        shape = SHAPE{"DUMB", d->get_count(), d->get_flag() ? 1u : 0u, 0u};
        break;
      }
      case ASMDB_ARCH_GROUP_KIND_STD: {
        const auto* s = static_cast<const ASMDB_ARCH_GROUP_STD*>(inner);
        // Instance 0, mux 0 stands for the whole group, so the shape records the size of that one
        // mux and does not prove that the other instances have the same size.
        const unsigned field = s->get_mux(0, 0)->get_size();
        // An auxiliary mux is what tells the two forms of this kind apart. With one, the size
        // column is the auxiliary mux's size and the bits column the main mux's: a main mux of 4
        // and an auxiliary of 16 read as MAP, size 16, bits 4. Without one, a main mux of 4 reads
        // as ENC, size 4, bits 0.
        if (s->get_aux_mux(0) != nullptr)
          shape = SHAPE{"MAP", s->get_num_instances(), s->get_aux_mux(0)->get_size(), field};
        else
          shape = SHAPE{"ENC", s->get_num_instances(), field, 0u};
        break;
      }
      case ASMDB_ARCH_GROUP_KIND_STLMAP: {
        // This kind is recorded like ENC, with the size of the first mux and 0 for bits; only the
        // kind name sets the two apart in the comparison.
        const auto* s = static_cast<const ASMDB_ARCH_GROUP_STLMAP*>(inner);
        shape = SHAPE{"STL", s->get_num_instances(), s->get_mux(0, 0)->get_size(), 0u};
        break;
      }
      default:
        // ADD_FAILURE does not leave the loop. The shape stays at its default of an empty name and
        // zeros and is still stored under its key, so the remaining groups are examined too.
        ADD_FAILURE() << "kind " << inner->get_kind();
    }
    // Two groups on the die with the same type, index and block type would collapse into one map
    // entry and hide the surplus from the size comparison at the end. The failed insertion is what
    // exposes them.
    EXPECT_TRUE(got.emplace(key, shape).second) << std::get<0>(key);
  }
  for (const auto& [key, shape] : want) {
    // Adds "type:index:block" to any failure inside the loop, which is needed because the
    // assertions below print only an iterator or a shape and neither tells which group was meant.
    SCOPED_TRACE(::testing::Message() << std::get<0>(key) << ":" << std::get<1>(key) << ":" << std::get<2>(key));
    const auto it = got.find(key);
    // Must be fatal: the next line dereferences the iterator, which is undefined for end().
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->second, shape);
  }
  EXPECT_EQ(got.size(), want.size());  // no group beyond the rows
}

// ================================================================ rules

// Where one bit address landed: "type:index:block@stored" for a dumb group, with "/bit" for
// a muxed one (stored: the container's run, quad 0 first).
std::vector<std::string> hits_of(const ASMDB_DIE& die, int address) {
  // Filled in the die's group order, then by stored instance, then by bit. The expected lists are
  // compared with it as whole vectors, so a case with two hits has to name them in this order. An
  // empty result means the address was placed nowhere.
  std::vector<std::string> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = die.get_arch_group(i)->cast_to_cerberus();
    if (wrapper == nullptr) continue;
    // The part of a hit that is common to the whole group. "1136:0:233@1", for instance, is type
    // 1136, index 0, inner block type 233, stored instance 1.
    const std::string key = std::to_string(static_cast<int>(wrapper->get_type())) + ":" +
                            std::to_string(wrapper->get_index()) + ":" +
                            std::to_string(static_cast<int>(wrapper->get_block_type())) + "@";
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    // A dumb group holds one address per stored instance, so a hit needs no bit position. The
    // continue below keeps such a group away from the cast to the muxed class, which would be
    // wrong for it.
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      for (unsigned s = 0; s < dumb->get_num_stored_instances(); ++s)
        if (dumb->get_stored_bit_value(s) == address) out.push_back(key + std::to_string(s));
      continue;
    }
    // Whatever is not dumb is treated as muxed from here on, which takes in both the STD and the
    // STLMAP kinds seen in the row test. A further kind without that base class would need its own
    // branch before this cast.
    const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_MUXED*>(inner);
    for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s) {
      // Looks at mux 0 of each stored instance and takes the position of an address in the
      // returned list as its bit number. Auxiliary muxes are not searched, so an address found
      // there would not count as a hit.
      const std::vector<int> bits = mux_values(muxed->get_stored_mux(s, 0));
      for (std::size_t b = 0; b < bits.size(); ++b)
        if (bits[b] == address) out.push_back(key + std::to_string(s) + "/" + std::to_string(b));
    }
  }
  return out;
}

// One bit through one handler: the name, the quad (0 or 1) and channel of the line, where the
// bit lands, what is reported and whether the handler takes the name.
struct RULE_CASE {
  // Spelled as on a configuration line, usually with the bit number as its last digits:
  // "RCRU_LST4" asks for bit 4 of "RCRU_LST". A name without digits stands for a single bit.
  const char* name;
  // Together with the channel this gives the stored instance: quad times the instances per quad,
  // plus the channel. With 4 a quad, quad 1 and channel 3 is instance 7; with 2 a quad, quad 1 and
  // channel 1 is instance 3.
  int quad;
  int channel;
  // In the format and order of hits_of(). Leaving it empty is an expectation in itself, namely
  // that the bit was placed nowhere.
  std::vector<std::string> hits;
  // The exact texts of the internal error reports, in order. No hits with a report means the
  // number was out of range; no hits and no report means the name is accepted but has no group,
  // unless "taken" is false.
  std::vector<std::string> reports;
  // True even for numbers out of range, because the handler recognises the name and then reports
  // the number. It is false just for names the handler leaves alone, such as
  // "PMA_SIDE_CLKMUXSEL23".
  bool taken = true;
};

using HANDLER = bool (BUILDER::*)(ASMDB_DIE*, std::string&, int, unsigned, int, unsigned, unsigned);

// Adds a table-driven run to the row fixture and inherits its build and teardown, so each rule
// test gets a freshly built die of its own.
class PeltraPmaRulesTest : public PeltraPmaRowsTest {
 protected:
  // Sends each case through one handler and checks three things: the return value, the places
  // where the address turned up and the reports. The checks are EXPECTs, so one wrong case does
  // not hide those after it.
  void sweep(HANDLER handler, const std::vector<RULE_CASE>& cases) {
    // Built once for the whole table, so bits placed by earlier cases stay on the die. Two cases
    // aimed at the same stored bit would meet there, which is why the cases vary the name, the
    // quad or the channel.
    build();
    // Raised before each use, so the first case gets 5001, the second 5002 and so on. The distinct
    // address is what lets hits_of() separate the bit of the current case from those placed
    // earlier on the same die.
    int address = 5000;
    for (const RULE_CASE& c : cases) {
      ++address;
      // Without this, report_texts() would also return what earlier cases reported, and each case
      // after the first out-of-range one would fail.
      MSG_INTERNAL_ERROR::clear_reports();
      // The handler takes a non-const std::string reference, so it needs a modifiable object of
      // its own. The messages print c.name, which stays as written in the table whatever happens
      // to this copy.
      std::string name = c.name;
      // The quad is passed as 10 for quad 0 and 11 for any other value, so the table can speak of
      // quads 0 and 1. The parentheses around the ->* expression are required, since a function
      // call binds more tightly than ->*.
      EXPECT_EQ((m_builder.get()->*handler)(m_die.get(), name, address, c.quad == 0 ? 10u : 11u, c.channel, 0, 0),
                c.taken)
          << c.name;
      // Compares the whole list, so a bit that lands in the right place and also in a second one
      // fails just as a missing bit does.
      EXPECT_EQ(hits_of(*m_die, address), c.hits) << c.name << " quad " << c.quad << " channel " << c.channel;
      EXPECT_EQ(report_texts(), c.reports) << c.name;
    }
  }
};

// Condition texts as the PLL and CMU handlers report them, compared character for character,
// spaces included. The receiver and transmitter handlers report the shorter form "cram_index < 2",
// so these constants do not fit their tables.
const std::string BELOW_2 = "(cram_index >= 0) && (cram_index < 2)";
const std::string BELOW_3 = "(cram_index >= 0) && (cram_index < 3)";
// Reported for the first number past a four-bit range: "RCRU_LST4" asks for index 4, while the
// last valid one is 3, as "RCMUN_LST3" shows.
const std::string BELOW_4 = "(cram_index >= 0) && (cram_index < 4)";

// PLLs: 229 (4 a quad), or 233 (2 a quad) for a central name.
TEST_F(PeltraPmaRulesTest, PllRulesAndTheEndsOfTheirRanges) {
  // Several names can share one mux at fixed offsets. The four PDOF names take four bits each of
  // type 1133, starting at 0, 4, 8 and 12, so "RCMUN_PDOF_90I3" lands on bit 4 + 3 = 7 and
  // "RCMUN_PDOF_180I3" on bit 8 + 3 = 11. The range check applies to the name's own number before
  // the offset: "RCRU_PDOF_90I4" is reported and does not spill over into the bits of the 180
  // name.
  sweep(&BUILDER::handle_quad_pll_standard_bit, {
                                                    {"RCMUN_CRU_PDB", 0, 1, {"1136:0:233@1"}, {}},
                                                    {"RRX_CRU_RST", 0, 2, {"1136:1:229@2"}, {}},
                                                    {"RCMUN_TERM2", 1, 1, {"1138:-1:72@3/2"}, {}},
                                                    {"RCMUN_REFSEL1", 0, 0, {"1120:-1:233@0/3"}, {}},
                                                    {"RREFCLK_SEL2", 0, 0, {}, {BELOW_2}},
                                                    {"RCMUN_IQSEL1", 0, 1, {"1120:-1:233@1/1"}, {}},
                                                    {"RCP_MODE", 0, 1, {"1121:-1:229@1"}, {}},
                                                    {"RCMUN_RCP_MODE", 1, 1, {"1121:-1:233@3"}, {}},
                                                    {"RCRU_CRPLCTRL1", 0, 3, {"1122:-1:229@3/1"}, {}},
                                                    {"RCMUN_CRPLCTRL2", 0, 0, {}, {BELOW_2}},
                                                    {"RCMUN_CTL0", 1, 0, {"1111:-1:233@2/0"}, {}},
                                                    {"RCRU_CMU_MODE", 1, 3, {"1113:-1:229@7"}, {}},
                                                    {"RCMUN_CMU_MODE", 0, 1, {"1113:-1:233@1"}, {}},
                                                    {"RCMUN_PFDBWCTRL1", 0, 1, {"1123:-1:233@1/1"}, {}},
                                                    {"RCRU_PFDBWCTRL2", 0, 0, {}, {BELOW_2}},
                                                    {"RCRU_PDBWCTRL1", 0, 2, {"1124:-1:229@2/1"}, {}},
                                                    {"RCMUN_PDBWCTRL2", 0, 0, {}, {BELOW_2}},
                                                    {"RCRU_TESTUPEN", 0, 1, {"1109:-1:229@1"}, {}},
                                                    {"RCRU_TESTEN", 1, 0, {"1108:-1:229@4"}, {}},
                                                    {"RCRU_TESTDNEN", 0, 3, {"1110:-1:229@3"}, {}},
                                                    {"RCMUN_TESTDNEN", 1, 0, {"1110:-1:233@2"}, {}},
                                                    {"RCMUN_DIV2", 0, 1, {"1125:-1:233@1/2"}, {}},
                                                    {"RCMUN_M_SEL1", 0, 0, {"1125:-1:233@0/1"}, {}},
                                                    {"RCRU_M_SEL2", 0, 0, {}, {BELOW_2}},
                                                    {"RCMUN_M3", 0, 1, {"1126:-1:233@1/3"}, {}},
                                                    {"RCMUN_LST3", 0, 0, {"1134:-1:233@0/3"}, {}},
                                                    {"RCRU_LST4", 0, 0, {}, {BELOW_4}},
                                                    {"RCMUN_L1", 1, 1, {"1127:-1:233@3/1"}, {}},
                                                    {"RCRU_L2", 0, 0, {}, {BELOW_2}},
                                                    {"RCRU_ISELPD2", 0, 1, {"1129:-1:229@1/2"}, {}},
                                                    {"RCMUN_ISELPD3", 0, 0, {}, {BELOW_3}},
                                                    {"RCRU_ISEL2", 0, 2, {"1128:-1:229@2/2"}, {}},
                                                    {"RCRU_ISEL3", 0, 0, {}, {BELOW_3}},
                                                    {"RCRU_RGLA_ISEL2", 0, 0, {"1130:-1:229@0/2"}, {}},
                                                    {"RCMUN_RGLA_ISEL3", 0, 0, {}, {BELOW_3}},
                                                    {"RCRU_SD_SEL", 0, 2, {"1131:-1:229@2"}, {}},
                                                    {"RCMUN_SD_SEL", 0, 0, {"1131:-1:233@0"}, {}},
                                                    {"RCRU_PDOF_TEST2", 0, 1, {"1132:-1:229@1/2"}, {}},
                                                    {"RCMUN_PDOF_TEST3", 0, 0, {}, {BELOW_3}},
                                                    {"RCRU_PDOF_0I3", 0, 0, {"1133:-1:229@0/3"}, {}},
                                                    {"RCRU_PDOF_0I4", 0, 0, {}, {BELOW_4}},
                                                    {"RCMUN_PDOF_90I3", 0, 1, {"1133:-1:233@1/7"}, {}},
                                                    {"RCRU_PDOF_90I4", 0, 0, {}, {BELOW_4}},
                                                    {"RCMUN_PDOF_180I3", 0, 0, {"1133:-1:233@0/11"}, {}},
                                                    {"RCRU_PDOF_180I4", 0, 0, {}, {BELOW_4}},
                                                    {"RCMUN_PDOF_270I0", 1, 0, {"1133:-1:233@2/12"}, {}},
                                                    {"RCRU_PDOF_270I4", 0, 0, {}, {BELOW_4}},
                                                    {"RCMUN_PDFL", 0, 1, {"2475:-1:233@1"}, {}},
                                                });
}

// Central bits of the reference-clock divider (72), the central PLL (233), receiver (221)
// and transmitter (222), 2 a quad each.
TEST_F(PeltraPmaRulesTest, CmuRulesAndTheEndsOfTheirRanges) {
  // This range does not start at 0, because the digits at the end of "RCMUN_CLK_DIV20" are read
  // together as 20. The first bit of the mux is therefore number 20, and 22 is the first number
  // past the end.
  const std::string div2 = "(cram_index >= 20) && (cram_index < 22)";
  // Types 1161 to 1164 appear again in the receiver test on block 219, but there index 2 is still
  // valid. Here the central names end at index 1, so "RCMUN_EQB_SET2" is reported while
  // "REQB_SET2" is placed. The two limits have to be kept apart when either rule is changed.
  sweep(&BUILDER::handle_quad_cmu_pma_standard_bit, {
                                                        {"RCMUN_CLK_DIV20", 0, 0, {"1137:-1:72@0/0"}, {}},
                                                        {"RCMUN_CLK_DIV22", 0, 0, {}, {div2}},
                                                        {"RCMUN_FBCLK_SEL0", 1, 0, {"1075:-1:233@2/0"}, {}},
                                                        {"RCMUN_EQA_SET2", 0, 0, {}, {BELOW_2}},
                                                        {"RCMUN_EQB_SET1", 0, 1, {"1161:-1:221@1/1"}, {}},
                                                        {"RCMUN_EQB_SET2", 0, 0, {}, {BELOW_2}},
                                                        {"RCMUN_EQC_SET1", 1, 0, {"1162:-1:221@2/1"}, {}},
                                                        {"RCMUN_EQC_SET2", 0, 0, {}, {BELOW_2}},
                                                        {"RCMUN_EQD_SET1", 0, 0, {"1163:-1:221@0/1"}, {}},
                                                        {"RCMUN_EQD_SET2", 0, 0, {}, {BELOW_2}},
                                                        {"RCMUN_EQV_SET1", 1, 1, {"1164:-1:221@3/1"}, {}},
                                                    });
}

// Receivers: 219 (4 a quad), or 221 (2 a quad) for a central name. Rows of no group take the
// bit and place nothing, after their range check where they have one.
TEST_F(PeltraPmaRulesTest, ReceiverRulesAndTheEndsOfTheirRanges) {
  // The bit need not follow the number in the name. "RPMA_RESERVED25" goes to bit 0 of type 2478
  // and "RPMA_RESERVED24" to bit 1, the reverse of their numbers, while "RCMUN_EYE_MONITOR6" goes
  // to bit 0 of type 1929. Names without digits can also share a mux: "RADCE_PDB", "RADCE_ADAPT"
  // and "RADCE_RST" are bits 0, 1 and 2 of type 1159. Such rows pin a fixed position, not the end
  // of a range.
  sweep(&BUILDER::handle_quad_rx_pma_standard_bit, {
                                                       {"RPMA_DOUBLEWIDTH_RX", 0, 1, {"1919:-1:219@1/1"}, {}},
                                                       {"RCMUN_PMADWIDTH_RX", 1, 0, {"1919:-1:221@2/0"}, {}},
                                                       {"RCMUN_RX_SD_ON3", 0, 1, {"1192:-1:221@1/3"}, {}},
                                                       {"RCMUN_RX_SD_OFF5", 0, 0, {}, {"cram_index < 5"}},
                                                       {"RRX_SDLV3", 0, 2, {"1190:-1:219@2/3"}, {}},
                                                       {"RCMUN_RX_SDLV4", 0, 0, {}, {"cram_index < 4"}},
                                                       {"RRX_SD_FORCE", 1, 3, {"1885:-1:219@7"}, {}},
                                                       {"RCMUN_SD_FORCE", 0, 0, {"1885:-1:221@0"}, {}},
                                                       {"RVCOBYPASS1", 0, 0, {"1895:-1:219@0/1"}, {}},
                                                       {"RCMUN_VCOBYPASS2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RPMA_RESERVED2", 0, 3, {"1895:-1:219@3/1"}, {}},
                                                       {"RRX_IB_PDB", 0, 1, {"1166:-1:219@1"}, {}},
                                                       {"RCMUN_RX_IB_PDB", 1, 1, {"1166:-1:221@3"}, {}},
                                                       {"RURX_PDB", 0, 2, {"1156:-1:219@2"}, {}},
                                                       {"RCMUN_URX_PDB", 0, 0, {"1156:-1:221@0"}, {}},
                                                       {"RADCE_RST", 0, 0, {"1159:-1:219@0/2"}, {}},
                                                       {"RADCE_PDB", 0, 1, {"1159:-1:219@1/0"}, {}},
                                                       {"RADCE_ADAPT", 0, 2, {"1159:-1:219@2/1"}, {}},
                                                       {"RS_LPBK", 0, 3, {"1888:-1:219@3"}, {}},
                                                       {"RRX_S_RDLPBK", 0, 0, {"1879:-1:219@0/1"}, {}},
                                                       {"RCMUN_S_RDLPBK", 0, 1, {"1879:-1:221@1/1"}, {}},
                                                       {"RCMUN_REVLB_SW0", 1, 0, {"1879:-1:221@2/0"}, {}},
                                                       {"RCMUN_REVLB_SW1", 1, 0, {}, {"cram_index == 0"}},
                                                       {"RRX_LST4", 0, 1, {"1179:-1:219@1/4"}, {}},
                                                       {"RCMUN_RX_LST5", 0, 0, {}, {"cram_index < 5"}},
                                                       {"RLTD", 0, 1, {"1893:-1:219@1"}, {}},
                                                       {"RLTR", 0, 2, {"1892:-1:219@2"}, {}},
                                                       {"RCRU_IGNORE_PHSLCK", 0, 0, {"1889:-1:219@0"}, {}},
                                                       {"RCMUN_IGNORE_PHSLCK", 0, 1, {"1889:-1:221@1"}, {}},
                                                       {"RRX_VTT3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RRX_BIT_DC3", 0, 1, {"1181:-1:219@1/3"}, {}},
                                                       {"RCMUN_RX_BIT_DC4", 0, 0, {}, {"cram_index < 4"}},
                                                       {"RRX_TERM_SEL2", 0, 2, {"1189:-1:219@2/2"}, {}},
                                                       {"RRX_TERM_SEL3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RF_LPF1", 0, 0, {"1921:-1:219@0/1"}, {}},
                                                       {"RF_LPF2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RF_HPF1", 0, 1, {"1922:-1:219@1/1"}, {}},
                                                       {"RF_HPF2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RLF_OS3", 0, 2, {"1923:-1:219@2/3"}, {}},
                                                       {"RLF_OS4", 0, 0, {}, {"cram_index < 4"}},
                                                       {"RHF_OS3", 0, 3, {"1924:-1:219@3/3"}, {}},
                                                       {"RHF_OS4", 0, 0, {}, {"cram_index < 4"}},
                                                       {"REQA_SET2", 0, 0, {"1160:-1:219@0/2"}, {}},
                                                       {"REQA_SET3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"REQB_SET2", 0, 1, {"1161:-1:219@1/2"}, {}},
                                                       {"REQB_SET3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"REQC_SET2", 1, 0, {"1162:-1:219@4/2"}, {}},
                                                       {"REQC_SET3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"REQD_SET2", 0, 2, {"1163:-1:219@2/2"}, {}},
                                                       {"REQD_SET3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"REQV_SET2", 0, 3, {"1164:-1:219@3/2"}, {}},
                                                       {"REQV_SET3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RRGEN_SET2", 0, 1, {"1167:-1:219@1/2"}, {}},
                                                       {"RRGEN_SET3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RSEQ_SEL1", 0, 0, {"1168:-1:219@0/1"}, {}},
                                                       {"RSEQ_SEL2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RADCE_LFLCK14", 0, 0, {}, {}},
                                                       {"RADCE_LFLCK15", 0, 0, {}, {"cram_index < 15"}},
                                                       {"RADCE_HFLCK14", 0, 0, {}, {}},
                                                       {"RADCE_HFLCK15", 0, 0, {}, {"cram_index < 15"}},
                                                       {"RHYST_LF2", 0, 0, {}, {}},
                                                       {"RHYST_LF3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RHYST_HF2", 0, 0, {}, {}},
                                                       {"RHYST_HF3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RRX_TEST", 0, 0, {}, {}},
                                                       {"RCMUN_RX_TEST", 0, 0, {}, {}},
                                                       {"RFASTSD3", 0, 0, {}, {}},
                                                       {"RCMUN_FASTSD4", 0, 0, {}, {"cram_index < 4"}},
                                                       {"RTEST_FASTSD", 0, 0, {}, {}},
                                                       {"R_DFE_2T2", 0, 0, {}, {}},
                                                       {"RCMUN_DFE_2T3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"R_DFE_1T2", 0, 0, {}, {}},
                                                       {"R_DFE_1T3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RCLKDIV3", 0, 1, {"1927:-1:219@1/3"}, {}},
                                                       {"RCLKDIV4", 0, 0, {}, {"cram_index < 4"}},
                                                       {"RDC_FREQ1", 0, 0, {}, {}},
                                                       {"RDC_FREQ2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RRGEN_VOD2", 0, 2, {"1925:-1:219@2/2"}, {}},
                                                       {"RRGEN_VOD3", 0, 0, {}, {"cram_index < 3"}},
                                                       {"RD2A_RES1", 0, 0, {}, {}},
                                                       {"RD2A_RES2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RRECT_ADJ1", 0, 0, {}, {}},
                                                       {"RRECT_ADJ2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RRGEN_BW1", 0, 3, {"1926:-1:219@3/1"}, {}},
                                                       {"RRGEN_BW2", 0, 0, {}, {"cram_index < 2"}},
                                                       {"RADCE_DIGITAL9", 0, 0, {}, {}},
                                                       {"RADCE_DIGITAL10", 0, 0, {}, {"cram_index < 10"}},
                                                       {"RPPM_POST_EIDLE_DEL", 0, 1, {"1933:-1:219@1"}, {}},
                                                       {"RPPM_GEN1_2XCNT_EN", 0, 2, {"1932:-1:219@2"}, {}},
                                                       {"RPPMSEL5", 0, 0, {"1931:-1:219@0/5"}, {}},
                                                       {"RCMUN_PPMSEL6", 0, 0, {}, {"cram_index < 6"}},
                                                       {"RPPM_CNT_RESET", 1, 1, {"1928:-1:219@5"}, {}},
                                                       {"RCMUN_EYE_MONITOR6", 0, 1, {"1929:-1:221@1/0"}, {}},
                                                       {"RRX_OC_EN", 0, 0, {"1920:-1:219@0/0"}, {}},
                                                       {"RCMUN_RX_OC_EN", 0, 1, {"1920:-1:221@1/0"}, {}},
                                                       {"RRX_ROC_IP", 0, 2, {"1920:-1:219@2/1"}, {}},
                                                       {"RCMUN_ROC_IP", 1, 0, {"1920:-1:221@2/1"}, {}},
                                                       {"RRX_OC_CALPD", 0, 0, {}, {}},
                                                       {"RRX_OC7", 0, 0, {}, {}},
                                                       {"RCMUN_RX_OC8", 0, 0, {}, {"cram_index < 8"}},
                                                       {"RFORCE1_FREQDET", 0, 0, {}, {}},
                                                       {"RCMUN_FORCE1_FREQDET", 0, 0, {}, {}},
                                                       {"RPMA_RESERVED30", 0, 0, {"2477:-1:219@0/0"}, {}},
                                                       {"RPMA_RESERVED31", 0, 1, {"2477:-1:219@1/1"}, {}},
                                                       {"RPMA_RESERVED25", 0, 2, {"2478:-1:219@2/0"}, {}},
                                                       {"RPMA_RESERVED24", 0, 3, {"2478:-1:219@3/1"}, {}},
                                                       {"RPMA_RESERVED26", 0, 0, {"2479:-1:219@0/0"}, {}},
                                                       {"RPMA_RESERVED27", 0, 0, {"2479:-1:219@0/1"}, {}},
                                                       {"RPMA_RESERVED29", 1, 0, {"2479:-1:219@4/3"}, {}},
                                                   });
}

// Transmitters: 220 (4 a quad), or 222 (2 a quad) for a central name; the chained rows go on
// to the clock divider (238, or 239 and 240, 1 a quad, for a central name).
TEST_F(PeltraPmaRulesTest, TransmitterRulesAndTheEndsOfTheirRanges) {
  // A chained name gives two hits, and an out-of-range one two reports, since each of the two
  // groups checks the number itself. For central names the channel picks the divider block and the
  // quad its instance: quad 0, channel 1 goes to 240@0, and quad 1, channel 0 to 239@1. The letter
  // variants choose the group index instead: "RVOD_SEL_NON_PCIE2" is index 0, and "RVOD_SELA2" to
  // "RVOD_SELD2" are indices 1 to 4, all at bit 2.
  sweep(&BUILDER::handle_quad_tx_pma_standard_bit,
        {
            // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s, on both groups.
            {"RTX_OB_PDB", 0, 1, {"1165:-1:220@1/0", "1165:-1:238@1/0"}, {}},
            {"RTX_OB_PDB1", 0, 1, {}, {"cram_index == 0", "cram_index == 0"}},
            {"RCMUN_TX_OB_PDB0", 0, 1, {"1165:-1:222@1/0", "1165:-1:240@0/0"}, {}},
            {"RTX_CGB_PDB0", 0, 2, {"1165:-1:220@2/1", "1165:-1:238@2/1"}, {}},
            {"RCMUN_TX_CGB_PDB", 1, 0, {"1165:-1:222@2/1", "1165:-1:239@1/1"}, {}},
            {"RPMA_DOUBLEWIDTH_TX", 0, 3, {"1914:-1:220@3/1"}, {}},
            {"RCMUN_PMA_DOUBLEWIDTH_TX", 0, 0, {"1914:-1:222@0/1", "1118:-1:239@0"}, {}},
            {"RPRE_EM_1T_NO_PCIE4", 0, 0, {"1176:0:220@0/4"}, {}},
            {"RCMUN_PRE_EM_1T4", 0, 1, {"1176:0:222@1/4"}, {}},
            {"RPRE_EM_1T_NO_PCIE5", 0, 0, {}, {"cram_index < 5"}},
            {"RPRE_EM_1T_A4", 0, 1, {"1176:1:220@1/4"}, {}},
            {"RPRE_EM_1T_A5", 0, 0, {}, {"cram_index < 5"}},
            {"RPRE_EM_1T_C4", 1, 2, {"1176:3:220@6/4"}, {}},
            {"RPRE_EM_1T_C5", 0, 0, {}, {"cram_index < 5"}},
            {"RPRE_EM_2T3", 0, 0, {"1175:-1:220@0/3"}, {}},
            {"RCMUN_PRE_EM_2T4", 0, 0, {}, {"cram_index < 4"}},
            {"RSIG_INV_2T", 0, 1, {"1197:-1:220@1"}, {}},
            {"RCMUN_SIG_INV_2T", 0, 1, {"1197:-1:222@1"}, {}},
            {"RPRE_EM_PT3", 0, 2, {"1177:-1:220@2/3"}, {}},
            {"RPRE_EM_PT4", 0, 0, {}, {"cram_index < 4"}},
            {"RSIG_INV_PTAP", 0, 3, {"1198:-1:220@3"}, {}},
            {"RCMUN_SIG_INV_PTAP", 1, 0, {"1198:-1:222@2"}, {}},
            {"RSLEW1", 0, 0, {"1154:-1:220@0/1"}, {}},
            {"RCMUN_RSLEW2", 0, 0, {}, {"cram_index < 2"}},
            {"RTX_VTT1", 0, 1, {"1196:-1:220@1/1"}, {}},
            {"RTX_VTT2", 0, 0, {}, {"cram_index < 2"}},
            {"RTX_LST3", 0, 2, {"1174:-1:220@2/3"}, {}},
            {"RCMUN_TX_LST4", 0, 0, {}, {"cram_index < 4"}},
            {"RRX_DET1", 0, 3, {"1208:-1:220@3/1"}, {}},
            {"RRX_DET2", 0, 0, {}, {"cram_index < 2"}},
            {"RTX_TERM_SEL2", 0, 0, {"1188:-1:220@0/2"}, {}},
            {"RCMUN_TX_TERM_SEL3", 0, 0, {}, {"cram_index < 3"}},
            {"RCRU_RLBK", 0, 1, {"1880:-1:220@1"}, {}},
            {"RCMUN_RLBK", 0, 0, {"1880:-1:222@0"}, {}},
            {"RPCLKSEL", 0, 2, {"1146:-1:220@2"}, {}},
            {"RCMUN_PCLKSEL", 0, 1, {"1146:-1:222@1"}, {}},
            {"RVOD_SEL_NON_PCIE2", 0, 0, {"1178:0:220@0/2"}, {}},
            {"RCMUN_VOD_SEL2", 1, 1, {"1178:0:222@3/2"}, {}},
            {"RVOD_SEL_NON_PCIE3", 0, 0, {}, {"cram_index < 3"}},
            {"RVOD_SELA2", 0, 1, {"1178:1:220@1/2"}, {}},
            {"RVOD_SELA3", 0, 0, {}, {"cram_index < 3"}},
            {"RVOD_SELB2", 0, 2, {"1178:2:220@2/2"}, {}},
            {"RVOD_SELB3", 0, 0, {}, {"cram_index < 3"}},
            {"RVOD_SELC2", 0, 3, {"1178:3:220@3/2"}, {}},
            {"RVOD_SELC3", 0, 0, {}, {"cram_index < 3"}},
            {"RVOD_SELD2", 1, 0, {"1178:4:220@4/2"}, {}},
            {"RVOD_SELD3", 0, 0, {}, {"cram_index < 3"}},
            {"RPCS_SD_SEL", 0, 1, {"1147:-1:220@1"}, {}},
            {"RCMUN_PCS_SD_SEL", 0, 0, {"1147:-1:222@0"}, {}},
            {"RCMUN_LOWV", 0, 0, {}, {}},
            {"RCGB_X_EN2", 0, 0, {}, {"cram_index < 2"}},
            {"RCMUN_HT_SEL", 0, 1, {"1144:-1:222@1/3"}, {}},
            {"RIMPCTRL", 0, 2, {"1170:-1:220@2"}, {}},
            {"R_DFT_SEL2", 0, 0, {}, {}},
            {"RCMUN_TX_DFT_SEL3", 0, 0, {}, {"cram_index < 3"}},
            {"RCMUN_RESERVED17", 0, 0, {"1148:-1:222@0"}, {}},
            {"RCMUN_CGB_X_EN2", 0, 0, {}, {"cram_index < 2"}},
        });
}

// The clock-mux selects, each range at an end: on the quad block's buffers (1172) for 24 to
// 55, on the PLLs' clock selects (1173) for 56 to 103 by ranges of four; each bit on the two
// channels it serves.
TEST_F(PeltraPmaRulesTest, ClockMuxSelectRangesAtTheirEnds) {
  // From 56 on, the bit is the number minus 56, modulo 4, and successive fours alternate between
  // group indices 0 and 2 and indices 1 and 3. So 63 is bit 3 on indices 1 and 3. The pair sits on
  // mirrored instances: 3 and 0 for 56 to 63, 2 and 1 for 64 to 71. Quad 1 shifts the instance, as
  // 87 shows with 2 and 3 on block 233. Numbers 23 and 104 lie just outside and are declined
  // without a report, unlike the range errors of other names.
  sweep(&BUILDER::handle_quad_tx_pma_standard_bit,
        {
            {"PMA_SIDE_CLKMUXSEL23", 0, 0, {}, {}, false},
            {"PMA_SIDE_CLKMUXSEL24", 0, 0, {"1172:1:65@0/0", "1172:3:65@0/0"}, {}},
            {"PMA_SIDE_CLKMUXSEL27", 0, 0, {"1172:2:65@0/1", "1172:3:65@0/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL39", 0, 0, {"1172:0:65@0/27", "1172:3:65@0/15"}, {}},
            {"PMA_SIDE_CLKMUXSEL40", 0, 0, {"1172:0:65@0/0", "1172:4:65@0/0"}, {}},
            {"PMA_SIDE_CLKMUXSEL41", 1, 0, {"1172:0:65@1/1", "1172:4:65@1/1"}, {}},
            {"PMA_SIDE_CLKMUXSEL55", 0, 0, {"1172:0:65@0/15", "1172:3:65@0/27"}, {}},
            {"PMA_SIDE_CLKMUXSEL56", 0, 0, {"1173:0:229@3/0", "1173:2:229@0/0"}, {}},
            {"PMA_SIDE_CLKMUXSEL59", 0, 0, {"1173:0:229@3/3", "1173:2:229@0/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL63", 0, 0, {"1173:1:229@3/3", "1173:3:229@0/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL67", 0, 0, {"1173:0:229@2/3", "1173:2:229@1/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL71", 0, 0, {"1173:1:229@2/3", "1173:3:229@1/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL75", 0, 0, {"1173:0:233@1/3", "1173:2:233@0/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL79", 0, 0, {"1173:1:233@1/3", "1173:3:233@0/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL83", 0, 0, {"1173:0:233@0/3", "1173:2:233@1/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL87", 1, 0, {"1173:1:233@2/3", "1173:3:233@3/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL91", 0, 0, {"1173:0:229@1/3", "1173:2:229@2/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL95", 0, 0, {"1173:1:229@1/3", "1173:3:229@2/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL99", 0, 0, {"1173:0:229@0/3", "1173:2:229@3/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL103", 0, 0, {"1173:1:229@0/3", "1173:3:229@3/3"}, {}},
            {"PMA_SIDE_CLKMUXSEL104", 0, 0, {}, {}, false},
        });
}

}  // namespace
