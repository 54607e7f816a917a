// The MOLTA transceiver PCS on hand-built dies: the group pairs of the PCS build (census,
// setting maps, defaults, progress log, degenerate counts) and the three PCS bit handlers
// as the "$CFF" and "$DPRIO" readers use them, in both modes, with their failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "hssi_pair_rows.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// Builds small dies from hand-placed elements, runs the PCS group build on them and checks the
// groups it makes, then feeds short bit files through the two readers and checks where each
// address lands. A test first fills the device with counts_only or placed_die, then calls make,
// and only after that reads lines, because the readers write into the groups that make has put on
// the die. The die keeps two lists: global groups that span the die and local twins that span one
// quad. "$CFF" lines fill the first and "$DPRIO" lines the second. The tables kRowCases and
// name_cases hold the expectations, and placed() turns a die back into a set of bits to compare
// with them.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// Casts like these let the tables below name types, blocks and elements by plain number, as in
// 1905 and 218. The number is the enumerator's value, so renumbering one of these enums breaks the
// tables without a compile error.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
const char* const PATH = "tests/molta_hssi_pcs_test";
// The y of a quad's channels, indexed by channel number 0 to 3. placed_die puts the TX, RX and
// block 219 elements of a channel at the same x and y and tells them apart by z, so channel 2 of
// Q1 has all three at (7, 12).
const int kChannelY[] = {0, 3, 12, 15};

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

// One bit written into a group: the group's key, the instance and (STD) the setting.
struct PLACED {
  // True for a bit in the die's local list, false for one in the global list.
  bool local;
  int type, block, index;
  // Channel or quad number inside the group. In the global list it counts over the whole die, in a
  // twin over one quad.
  unsigned instance;
  int setting;  // -1: a DUMB group
  // The address the bit holds, or -3 where a DUMB bit was marked missing.
  int value;
  // Covers all seven fields, because std::set drops a bit as a duplicate when neither of two sorts
  // first. Leaving a field out would merge bits that differ only there, and a wrong placement
  // could then compare equal.
  bool operator<(const PLACED& o) const {
    return std::tie(local, type, block, index, instance, setting, value) <
           std::tie(o.local, o.type, o.block, o.index, o.instance, o.setting, o.value);
  }
  // Derived from operator<, so equality cannot drift away from the order the sets use. Comparing
  // vectors and sets of bits in the tests needs it.
  bool operator==(const PLACED& o) const { return !(*this < o) && !(o < *this); }
};
// Lets gtest print a bit in a failure message, for example "local 1083/218/-1 #0 s0 =501".
std::ostream& operator<<(std::ostream& os, const PLACED& p) {
  return os << (p.local ? "local " : "global ") << p.type << "/" << p.block << "/" << p.index << " #" << p.instance
            << " s" << p.setting << " =" << p.value;
}

// Assertions inside these void helpers end only the helper. A failed ASSERT in add or read is
// recorded, but the test that called it goes on with its next line.
class MoltaHssiPcsTest : public QUIET_HOST_TEST {
 protected:
  // Besides the framework's own call, DegenerateCounts calls this for each of its cases to begin
  // again with an empty device and die. The builder is made from pointers into the device, so such
  // a caller must drop the old builder first.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 2);
    // The die comes from MEM_NEW, which is why its unique_ptr carries OBJECT_DELETER instead of a
    // plain delete.
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  // Tells basic_info of one more element of that kind and die_info of its placed instance. Callers
  // keep the gids apart by kind: counts_only uses 100 + q for quads and 200 + i for channels, and
  // placed_die uses 1000 + 100q plus 0, 1, 2, 10 + c, 20 + c or 30 + c.
  void add(int element, unsigned gid, int x, int y, int z, int phys) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, phys}}, {}}));
  }
  // Elements only: `channels` TX PCS channels and `quads` quads.
  void counts_only(unsigned channels, unsigned quads) {
    // TX PCS elements are enough to size the channel groups of every block. The census expects 8
    // instances in blocks 217 and 219 too, although no element 691 or 692 is added here.
    for (unsigned i = 0; i < channels; ++i) add(693, 200 + i, 1, static_cast<int>(i), 140, 1);
    for (unsigned q = 0; q < quads; ++q) add(397, 100 + q, 1 + 6 * static_cast<int>(q), 0, 135, 470);
  }
  // Quads "Q0" (icd 0) and "Q1" (icd 1), each with its central blocks and `per_quad`
  // channels of TX PCS, RX PCS and block 219; instances in quad order, so channel c of
  // quad q is instance 4q + c when every quad is full.
  void placed_die(unsigned per_quad = 4) {
    // Q0 sits at x = 1 with gids from 1000, Q1 at x = 7 with gids from 1100. The quad loop has to
    // stay the outer one: it adds all channels of Q0 before those of Q1, and the expected instance
    // numbers rest on that order.
    for (int q = 0; q < 2; ++q) {
      const int x = 1 + 6 * q;
      const unsigned g = 1000 + 100 * static_cast<unsigned>(q);
      add(397, g, x, 0, 135, 470);
      add(587, g + 1, x, 6, 139, 459);
      add(696, g + 2, x, 6, 136, 465);
      // With per_quad = 2, channels 2 and 3 of a quad get no element at all, and channel c of quad
      // q becomes instance 2q + c.
      for (unsigned c = 0; c < per_quad; ++c) {
        add(693, g + 10 + c, x, kChannelY[c], 140, 1);
        add(691, g + 20 + c, x, kChannelY[c], 139, 1);
        add(692, g + 30 + c, x, kChannelY[c], 137, 458);
      }
    }
    // A map of type 40 holds one node named "QUAD", whose data list has an entry for each quad. In
    // this fixture it is the only place that ties the name "Q1" to x = 7, so the lines that end in
    // Q1 depend on it.
    ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    ASMDB_DIRT_INNER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(1));
    node->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(32), "QUAD"));
    ASMDB_DIRT_INNER* data = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    for (int q = 0; q < 2; ++q) {
      ASMDB_DIRT_INNER* e = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(2));
      // For Q1 the entry gets 41 = 7, 42 = 0, 43 = 0 and 48 = 1. Item 41 repeats the 1 + 6q at
      // which the quad's elements were placed above, so the two must change together.
      for (const std::pair<int, int>& item : {std::make_pair(41, 1 + 6 * q), {42, 0}, {43, 0}, {48, q}}) {
        ASMDB_DIRT_INTEGER* v = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, DT(item.first));
        v->add_value(static_cast<unsigned>(item.second));
        e->add_child(v);
      }
      e->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(49), q == 0 ? "Q0" : "Q1"));
      data->add_child(e);
    }
    node->add_child(data);
    map->add_child(node);
    m_device->dirt->add_child(map);
  }
  // Reports and log lines are cleared after the builder is constructed and before the build runs,
  // so what report_texts() and CERR show afterwards comes from the build. Pass false to get a
  // builder over a die with no groups, for the lookups that must fail.
  void make(bool build = true) {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (build) {
      // gtest allows one stderr capture at a time, so this one is closed before any other begins.
      // The progress log is collected by CERR itself and is read apart from this text.
      testing::internal::CaptureStderr();
      m_builder->build_hssi_pcs_groups(m_die.get());
      m_build_err = testing::internal::GetCapturedStderr();
    }
  }

  // Runs the "$DPRIO" reader on one "QUAD" line, or the "$CFF" reader on one
  // "H_CFF_PCS_6G" line of quad Q1 whose CSR name translates to the bit name.
  void read_quad_line(int channel, const std::string& name, int address) {
    // Gives lines such as "QUAD 7001 2 RTXFIFO_LOWLATENCY_EN": address, channel and bit name. The
    // line names no particular quad, and its bits land in the twins.
    read("$DPRIO", "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n", true);
  }
  // The channel travels inside the CSR name, as in CSR_CHNL_IN_CH2_K8001, and the address makes
  // that name unique, so calls with different addresses do not share a translation. Registering
  // comes first, since the line carries only the key and the reader needs the table to get from it
  // to the bit name.
  void read_cff_line(int channel, const std::string& name, int address) {
    std::string key = "CSR_CHNL_IN_CH" + std::to_string(channel) + "_K" + std::to_string(address);
    std::string value = name;
    m_builder->process_hssi_quad_dprio_translation_tables(key, value);
    read("$CFF", "H_CFF_PCS_6G 0 0 0 0 0 " + std::to_string(address) + " " + key + " Q1\n", false);
  }
  // Opens the text as a bit file, steps over the section name and the first line's prefix, and
  // hands over to the reader. Prefix call and reader must be of the same kind, hence one flag for
  // both. The "$CFF" reader goes on through further lines of the section:
  // AddressBitsOfTheQuadCentralBlock gives it two in one call.
  void read(const std::string& section, const std::string& line, bool dprio) {
    m_file = rba_text(section + "\n" + line);
    // A new parser for every read, so no parsed fields carry over from the line before.
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    ASSERT_TRUE(m_parser->read_section_name(*m_file));
    ASSERT_TRUE(dprio ? m_parser->read_rba_dprio_prefix(*m_file) : m_parser->read_rba_cff_prefix(*m_file));
    // Cleared only now, after the prefix and any translation entry, so a test sees just the
    // reports of the reader call below.
    MSG_INTERNAL_ERROR::clear_reports();
    testing::internal::CaptureStderr();
    if (dprio)
      m_builder->read_rba_dprio_quad(*m_file, m_parser.get(), m_die.get());
    else
      m_builder->read_rba_cff_hssi(*m_file, m_parser.get(), m_die.get());
    m_read_err = testing::internal::GetCapturedStderr();
  }

  // Every bit of either list whose value is the address (or -3, the missing marker).
  std::set<PLACED> placed(int address) const {
    // Scans both lists whichever reader ran, so a bit that strays into the other list shows up as
    // an extra entry. A DUMB group keeps one value per instance and is given setting -1. In an STD
    // group the position of the value in the instance's mux is the setting.
    std::set<PLACED> out;
    for (bool local : {false, true}) {
      const unsigned n = local ? m_die->get_num_local_arch_groups() : m_die->get_num_arch_groups();
      for (unsigned g = 0; g < n; ++g) {
        ASMDB_ARCH_GROUP_BASE* group = local ? m_die->get_local_arch_group(g) : m_die->get_arch_group(g);
        const int type = static_cast<int>(group->get_type()), block = static_cast<int>(group->get_block_type());
        if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
          for (unsigned i = 0; i < dumb->get_count(); ++i) {
            const int v = dumb->get_bit_value(i);
            // A missing marker matches whatever address is asked for and is stored as -3. Markers
            // left by earlier lines therefore keep turning up until a test overwrites them.
            if (v == address || v == -3) out.insert({local, type, block, group->get_index(), i, -1, v});
          }
        } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
          for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
            const std::vector<int> values = mux_values(std_group->get_mux(i, 0));
            for (unsigned s = 0; s < values.size(); ++s)
              if (values[s] == address)
                out.insert({local, type, block, group->get_index(), i, static_cast<int>(s), address});
          }
        }
      }
    }
    return out;
  }
  // Keeps the die's own order, which is the order in which the build made the groups. The order
  // checks compare positions in this list.
  std::vector<ASMDB_ARCH_GROUP_BASE*> groups(bool local) const {
    std::vector<ASMDB_ARCH_GROUP_BASE*> out;
    const unsigned n = local ? m_die->get_num_local_arch_groups() : m_die->get_num_arch_groups();
    for (unsigned g = 0; g < n; ++g) out.push_back(local ? m_die->get_local_arch_group(g) : m_die->get_arch_group(g));
    return out;
  }
  // Matches the whole key. Type alone is not enough: 1912 exists in blocks 218 and 217, and 1248
  // exists with index 0 and 1 but not with -1. A failed search gives null without a report, so
  // tests can also use it to show that a group is absent.
  ASMDB_ARCH_GROUP_BASE* find(int type, int block, int index, bool local) const {
    for (ASMDB_ARCH_GROUP_BASE* g : groups(local))
      if (static_cast<int>(g->get_type()) == type && static_cast<int>(g->get_block_type()) == block &&
          g->get_index() == index)
        return g;
    return nullptr;
  }

  // Members are destroyed from the last to the first, so parser, file and builder go before the
  // die and the device they were given pointers to. Keep the device first when adding members.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  std::string m_build_err, m_read_err;
};

// ---------------------------------------------------------------- build

TEST_F(MoltaHssiPcsTest, GroupCensusOnTwoQuads) {
  counts_only(8, 2);
  make();
  EXPECT_TRUE(report_texts().empty());
  const std::vector<ASMDB_ARCH_GROUP_BASE*> global = groups(false), local = groups(true);
  // The 147 rows make 149 global groups because rows 51 and 138 each make two, with index 0 and 1.
  // The address groups 1088 and 1089 have no twin, which leaves 149 - 2 = 147 local groups. That
  // this equals the number of rows is a coincidence.
  ASSERT_EQ(global.size(), 149u);
  ASSERT_EQ(local.size(), 147u);
  auto count_kind = [](const std::vector<ASMDB_ARCH_GROUP_BASE*>& list, ASMDB_ARCH_GROUP_KIND kind) {
    return std::count_if(list.begin(), list.end(), [&](ASMDB_ARCH_GROUP_BASE* g) { return g->get_kind() == kind; });
  };
  EXPECT_EQ(count_kind(global, ASMDB_ARCH_GROUP_KIND_DUMB), 92);
  // The 57 are 37 plain encoded groups and 20 mapped ones. Together with the 92 DUMB groups they
  // make up the 149.
  EXPECT_EQ(count_kind(global, ASMDB_ARCH_GROUP_KIND_STD), 57);
  // Twins follow their global groups in the same order, less the two address groups.
  std::vector<ASMDB_ARCH_GROUP_BASE*> twinned;
  for (ASMDB_ARCH_GROUP_BASE* g : global)
    if (g->get_type() != GT(1088) && g->get_type() != GT(1089)) twinned.push_back(g);
  // With the address groups taken out, 147 entries remain for 147 twins, so position i names the
  // same pair in both lists.
  for (std::size_t i = 0; i < local.size(); ++i) {
    EXPECT_EQ(local[i]->get_type(), twinned[i]->get_type()) << i;
    EXPECT_EQ(local[i]->get_block_type(), twinned[i]->get_block_type()) << i;
    EXPECT_EQ(local[i]->get_index(), twinned[i]->get_index()) << i;
    EXPECT_EQ(local[i]->get_kind(), twinned[i]->get_kind()) << i;
  }
  EXPECT_EQ(global.front()->get_type(), GT(1905));
  EXPECT_EQ(local.back()->get_type(), GT(1079));
  EXPECT_EQ(local.back()->get_block_type(), BT(239));

  // Kind, counts and width (encoded) or flag (dumb) of rows of every form.
  struct CASE {
    int type, block, index;
    ASMDB_ARCH_GROUP_KIND kind;
    // With 8 channels and 2 quads, a channel group has 8 instances and its twin 8 / 2 = 4, while a
    // quad group has 2 and its twin 1.
    unsigned global_count, local_count;  // local 0: no twin
    int width_or_flag;
  };
  const std::vector<CASE> cases = {
      {1905, 218, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 1}, {1911, 218, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 0},
      {1206, 218, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 7},  {1211, 217, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 9},
      {1248, 217, 0, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 20},  {1248, 217, 1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 20},
      {1210, 219, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 0}, {2450, 68, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1},
      {2449, 68, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1},  {1073, 68, 0, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 0},
      {1073, 68, 1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 0},   {2438, 68, 1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1},
      {1088, 68, -1, ASMDB_ARCH_GROUP_KIND_STD, 2, 0, 5},   {1089, 68, -1, ASMDB_ARCH_GROUP_KIND_STD, 2, 0, 5},
      {1085, 68, -1, ASMDB_ARCH_GROUP_KIND_STD, 2, 1, 4},   {1077, 239, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 0},
      {1079, 239, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1}, {2427, 217, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 18},
      {1869, 217, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 0}, {1261, 218, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 2},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block) + "/" + std::to_string(c.index));
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, c.index, is_local);
      // A local count of 0 demands that no twin exists, so null is the right answer here and the
      // row must end before anything is dereferenced.
      if (is_local && c.local_count == 0) {
        EXPECT_EQ(g, nullptr);
        continue;
      }
      ASSERT_NE(g, nullptr) << is_local;
      EXPECT_EQ(g->get_kind(), c.kind);
      const unsigned count = is_local ? c.local_count : c.global_count;
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        EXPECT_EQ(d->get_count(), count);
        EXPECT_EQ(d->get_flag(), c.width_or_flag != 0);
      } else {
        ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
        EXPECT_EQ(s->get_num_instances(), count);
        // The STD rows in this table are all plain encoded ones, so the kind can be fixed here. A
        // mapped type such as 1912 would fail this check and belongs in
        // SettingMapsOfTheMappedRows.
        EXPECT_EQ(s->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
        EXPECT_EQ(s->get_mux(0, 0)->get_size(), static_cast<unsigned>(c.width_or_flag));
      }
    }
  }
}

// Every row of the PCS build, in build order: its progress line, its pair's kind, key and
// shape (dumb: the flag; encoded: the width; mapped: the settings and bits), and its counts
// (channel rows: every channel and a quad's; quad rows: every quad and the quad itself; the
// two address rows: every quad, no twin).
enum PAIR_KIND : char { DUMB, ENCODED, MAPPED };
// At 8 channels and 2 quads, CH means 8 global instances and 4 local, QD means 2 and 1, and QG
// means 2 with no twin.
enum PAIR_COUNTS : char { CH, QD, QG };
// One entry stands for one group, not one row, so rows 51 and 138 appear twice and the table has
// 149 entries. Entries are matched by position, so a row added to the build needs its entry at the
// same place here.
struct ROW_CASE {
  int row;
  const char* line;
  PAIR_KIND kind;
  int type, block, index;
  // The number of settings can far exceed what the bits tell apart. Row 7 has 30 settings in 1
  // bit, which works because just two of them have a code. Outside the mapped rows bits is 0.
  unsigned arg, bits;
  PAIR_COUNTS counts;
};
// clang-format off
const ROW_CASE kRowCases[] = {
    {1, "VH_TX_USE_DOUBLE_DATA_MODE", DUMB, 1905, 218, -1, 1, 0, CH},
    {2, "VH_TX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", DUMB, 1911, 218, -1, 0, 0, CH},
    {3, "VH_TX_BYPASS_PHFIFO", DUMB, 1214, 218, -1, 1, 0, CH},
    {4, "VH_TX_ENABLE_REVERSE_PARALLEL_LOOPBACK", DUMB, 1215, 218, -1, 1, 0, CH},
    {5, "VH_8B10B_MODE", MAPPED, 1912, 218, -1, 3, 2, CH},
    {6, "VH_TX_WR_CLK_MUX_SELECT", MAPPED, 1216, 218, -1, 2, 1, CH},
    {7, "VH_TX_REFCLK_SELECT", MAPPED, 1217, 218, -1, 30, 1, CH},
    {8, "VH_TX_USE_DIGITAL_RESET", DUMB, 1229, 218, -1, 1, 0, CH},
    {9, "VH_CHANNEL_BONDING", MAPPED, 1083, 218, -1, 8, 1, CH},
    {10, "VH_CMU_BONDED_QUAD_MODE (TX)", MAPPED, 1081, 218, -1, 3, 1, CH},
    {11, "VH_TX_ENC_8B_10B_COMPATIBILITY_MODE", DUMB, 1199, 218, -1, 1, 0, CH},
    {12, "VH_TX_ALLOW_POLARITY_INVERSION", DUMB, 1909, 218, -1, 1, 0, CH},
    {13, "VH_TX_DISABLE_PH_LOW_LATENCY_MODE", DUMB, 1230, 218, -1, 0, 0, CH},
    {14, "VH_TX_ENABLE_BIT_REVERSAL", DUMB, 1910, 218, -1, 1, 0, CH},
    {15, "VH_TX_ENABLE_SYMBOL_SWAP", DUMB, 1224, 218, -1, 1, 0, CH},
    {16, "VH_PCS_WRAPBACK_SELECT", DUMB, 1857, 218, -1, 1, 0, CH},
    {17, "VH_TX_DISPARITY_MODE", MAPPED, 1223, 218, -1, 3, 2, CH},
    {18, "VH_TX_FORCE_ECHAR", DUMB, 1908, 218, -1, 1, 0, CH},
    {19, "VH_TX_FORCE_KCHAR", DUMB, 1907, 218, -1, 1, 0, CH},
    {20, "VH_TX_ENABLE_IDLE_SELECTION", DUMB, 1228, 218, -1, 1, 0, CH},
    {21, "VH_TX_USE_CHANNEL", DUMB, 1213, 218, -1, 0, 0, CH},
    {22, "VH_PCS_TX_IQP_BYPASS", DUMB, 2425, 218, -1, 1, 0, CH},
    {23, "VH_PCS_TX_BITSLIP_ENABLE", DUMB, 2430, 218, -1, 1, 0, CH},
    {24, "VH_PCS_TX_DATAPATH_LOW_LATENCY_MODE", DUMB, 2431, 218, -1, 1, 0, CH},
    {25, "VH_PCS_TX_PIPE_VOLTAGE_SWING_CONTROL", DUMB, 2432, 218, -1, 1, 0, CH},
    {26, "VH_TX_USE_PH_FIFO_RD_DISABLE", DUMB, 1226, 218, -1, 1, 0, CH},
    {27, "VH_TX_USE_PH_FIFO_RESET", DUMB, 1225, 218, -1, 1, 0, CH},
    {28, "VH_PCS_PH_FIFO_REG_MODE", DUMB, 2435, 218, -1, 1, 0, CH},
    {29, "VH_TX_SELF_TEST_MODE", ENCODED, 1206, 218, -1, 7, 0, CH},
    {30, "VH_TX_RCID_LEN", ENCODED, 2443, 218, -1, 8, 0, CH},
    {31, "TX_RCID_PATTERN", DUMB, 2445, 218, -1, 1, 0, CH},
    {32, "VH_TX_RSELF_SW_EN", DUMB, 2446, 218, -1, 1, 0, CH},
    {33, "VH_TX_ELEC_IDLE_DELAY_MOLTA", MAPPED, 2448, 218, -1, 11, 3, CH},
    {34, "VH_TX_RXAUI_ZORT_EN", DUMB, 2450, 68, -1, 1, 0, QD},
    {35, "VH_BIST_CXPAT_CHANNEL_SETTING", ENCODED, 1261, 218, -1, 2, 0, CH},
    {36, "VH_RX_RD_CLK_MUX_SELECT", MAPPED, 1219, 217, -1, 6, 1, CH},
    {37, "VH_RX_RECOVERED_CLK_MUX_SELECT", MAPPED, 1222, 217, -1, 6, 2, CH},
    {38, "VH_RX_CLK1_MUX_SELECT", MAPPED, 1220, 217, -1, 6, 2, CH},
    {39, "VH_RX_CLK2_MUX_SELECT", MAPPED, 1221, 217, -1, 6, 2, CH},
    {40, "VH_RX_USE_DIGITAL_RESET", DUMB, 1203, 217, -1, 1, 0, CH},
    {41, "VH_RX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", DUMB, 1899, 217, -1, 0, 0, CH},
    {42, "VH_RX_ENABLE_DEEP_ALIGN", DUMB, 1864, 217, -1, 1, 0, CH},
    {43, "VH_RX_FORCE_SIGNAL_DETECT_DIG", DUMB, 1205, 217, -1, 1, 0, CH},
    {44, "VH_RX_BIT_SLIP_ENABLE", DUMB, 1868, 217, -1, 1, 0, CH},
    {45, "VH_RX_USE_DOUBLE_DATA_MODE", DUMB, 1862, 217, -1, 1, 0, CH},
    {46, "VH_RX_USE_PARALLEL_LOOPBACK", DUMB, 1877, 217, -1, 1, 0, CH},
    {47, "VH_CHANNEL_BONDING", MAPPED, 1083, 217, -1, 8, 1, CH},
    {48, "VH_CMU_BONDED_QUAD_MODE (RX)", MAPPED, 1081, 217, -1, 3, 1, CH},
    {49, "VH_8B10B_MODE", MAPPED, 1912, 217, -1, 3, 2, CH},
    {50, "VH_RX_DEC_8B_10B_COMPATIBILITY_MODE", DUMB, 1204, 217, -1, 1, 0, CH},
    {51, "VH_RX_ALIGN_PATTERN 0", ENCODED, 1248, 217, 0, 20, 0, CH},
    {51, "VH_RX_ALIGN_PATTERN 1", ENCODED, 1248, 217, 1, 20, 0, CH},
    {52, "VH_RX_ALIGN_PATTERN_LENGTH", MAPPED, 1244, 217, -1, 41, 3, CH},
    {53, "VH_RX_ALLOW_ALIGN_POLARITY_INVERSION", DUMB, 1873, 217, -1, 1, 0, CH},
    {54, "VH_RX_ALLOW_PIPE_POLARITY_INVERSION", DUMB, 1898, 217, -1, 1, 0, CH},
    {55, "VH_RX_ENABLE_PH_LOW_LATENCY_MODE", DUMB, 1231, 217, -1, 1, 0, CH},
    {56, "VH_RX_BYTE_ORDER_PLD_CTRL_ENABLE", DUMB, 1881, 217, -1, 1, 0, CH},
    {57, "VH_RX_BYTE_ORDER_MODE_MOLTA", MAPPED, 1882, 217, -1, 11, 2, CH},
    {58, "VH_RX_USE_ALIGNMENT_STATE_MACHINE", DUMB, 1869, 217, -1, 0, 0, CH},
    {59, "VH_RX_ENABLE_BIT_REVERSAL", DUMB, 1874, 217, -1, 1, 0, CH},
    {60, "VH_RX_ENABLE_DEEP_ALIGN_BYTE_SWAP", DUMB, 1872, 217, -1, 1, 0, CH},
    {61, "VH_RX_ENABLE_TRUE_COMPLEMENT_MATCH_IN_WORD_ALIGN", DUMB, 1867, 217, -1, 1, 0, CH},
    {62, "VH_RX_USE_RISING_EDGE_TRIGGERED_PATTERN_ALIGN", DUMB, 1865, 217, -1, 1, 0, CH},
    {63, "VH_RX_DISALLOW_KCHAR_AFTER_PATTERN_ORDERED_SET", DUMB, 1871, 217, -1, 1, 0, CH},
    {64, "VH_RX_NUM_ALIGN_CODE_GROUPS_IN_ORDERED_SET", ENCODED, 1243, 217, -1, 2, 0, CH},
    {65, "VH_RX_NUM_ALIGN_CONS_PAT", ENCODED, 1242, 217, -1, 8, 0, CH},
    {66, "VH_RX_NUM_ALIGN_CONS_GOOD_DATA", ENCODED, 1246, 217, -1, 8, 0, CH},
    {67, "VH_RX_RUN_LENGTH_ENABLE", DUMB, 1884, 217, -1, 1, 0, CH},
    {68, "VH_RX_RUN_LENGTH", ENCODED, 1240, 217, -1, 6, 0, CH},
    {69, "VH_RX_INSERT_PAD_ON_UNDERFLOW", DUMB, 1238, 217, -1, 1, 0, CH},
    {70, "VH_RX_RATE_MATCH_PATTERN1", ENCODED, 1249, 217, -1, 20, 0, CH},
    {71, "VH_RX_RATE_MATCH_PATTERN2", ENCODED, 1250, 217, -1, 20, 0, CH},
    {72, "VH_RX_RATE_MATCH_ORDERED_SET_BASED", DUMB, 1237, 217, -1, 1, 0, CH},
    {73, "RX_RATE_MATCH_FIFO_MODE_BOOL", DUMB, 1201, 217, -1, 1, 0, CH},
    {74, "VH_RX_RATE_MATCH_DELETE_THRESHOLD", ENCODED, 1253, 217, -1, 5, 0, CH},
    {75, "VH_RX_RATE_MATCH_FULL_THRESHOLD", ENCODED, 1255, 217, -1, 5, 0, CH},
    {76, "VH_RX_RATE_MATCH_INSERT_THRESHOLD", ENCODED, 1256, 217, -1, 5, 0, CH},
    {77, "VH_RX_RATE_MATCH_EMPTY_THRESHOLD", ENCODED, 1254, 217, -1, 3, 0, CH},
    {78, "VH_RX_RATE_MATCH_START_THRESHOLD", ENCODED, 1257, 217, -1, 3, 0, CH},
    {79, "VH_RX_RATE_MATCH_SKIP_SET_BASED", DUMB, 1875, 217, -1, 1, 0, CH},
    {80, "VH_RX_RATE_MATCH_BACK_TO_BACK", DUMB, 1876, 217, -1, 1, 0, CH},
    {81, "VH_RX_DISABLE_RUNNING_DISP_IN_WORD_ALIGN", DUMB, 1866, 217, -1, 1, 0, CH},
    {82, "VH_DESKEW_PATTERN", ENCODED, 1086, 217, -1, 10, 0, CH},
    {83, "VH_ALIGN_TO_DESKEW_PATTERN_POS_DISP_ONLY", DUMB, 1084, 217, -1, 1, 0, CH},
    {84, "VH_RX_ALIGN_LOSS_SYNC_ERROR_NUM", ENCODED, 1245, 217, -1, 6, 0, CH},
    {85, "VH_RX_INFINIBAND_INVALID_CODE", ENCODED, 1247, 217, -1, 2, 0, CH},
    {86, "VH_RX_ALIGN_ORDERED_SET_BASED", DUMB, 1870, 217, -1, 1, 0, CH},
    {87, "VH_RX_BYTE_ORDER_PAD_PATTERN", ENCODED, 1251, 217, -1, 10, 0, CH},
    {88, "VH_RX_BYTE_ORDER_PATTERN", ENCODED, 1252, 217, -1, 20, 0, CH},
    {89, "VH_RX_DETECT_BYPASS", DUMB, 1207, 217, -1, 1, 0, CH},
    {90, "VH_USE_DESKEW_FIFO", DUMB, 1080, 217, -1, 1, 0, CH},
    {91, "VH_RX_USE_RM_FIFO_RESET", DUMB, 1235, 217, -1, 1, 0, CH},
    {92, "VH_RX_USE_CHANNEL", DUMB, 1210, 219, -1, 0, 0, CH},
    {93, "VH_RX_DISABLE_AUTO_IDLE_INSERTION", DUMB, 1883, 217, -1, 1, 0, CH},
    {94, "VH_RX_BYPASS_PHFIFO", DUMB, 1218, 217, -1, 1, 0, CH},
    {95, "VH_PCS_RX_AUTO_SPD_PHYSTATUS_NOTIFY_COUNT", ENCODED, 2412, 217, -1, 5, 0, CH},
    {96, "VH_PCS_RX_PIPE_AUTO_SPEED_NEGO_ENABLE", DUMB, 2413, 217, -1, 1, 0, CH},
    {97, "VH_PCS_RX_BYTE_ORDER_DOUBLE_DATA_MODE_MASK_ENABLE", DUMB, 2414, 217, -1, 1, 0, CH},
    {98, "VH_PCS_RX_BYTE_ORDER_BACK_COMPAT_ENABLE", DUMB, 2415, 217, -1, 1, 0, CH},
    {99, "VH_PCS_RX_ELEC_IDLE_NUM_COM_DETECT", ENCODED, 2416, 217, -1, 2, 0, CH},
    {100, "VH_PCS_RX_ELEC_IDLE_INFER_ENABLE", DUMB, 2417, 217, -1, 1, 0, CH},
    {101, "VH_PCS_RX_PIPE_FREQ_SCALE_MODE", MAPPED, 2418, 217, -1, 2, 1, CH},
    {102, "VH_PCS_RX_CDRCTRL_BYPASS_PPM_DETECTOR_CYCLE", ENCODED, 2419, 217, -1, 10, 0, CH},
    {103, "VH_PCS_RX_HIP_ENABLE", DUMB, 2420, 217, -1, 1, 0, CH},
    {104, "VH_PCS_RX_RXSTATUS_ERROR_REPORT_MODE", DUMB, 2421, 217, -1, 1, 0, CH},
    {105, "VH_PCS_RX_BYTE_ORDER_INVALID_CODE_OR_RUN_DISP_ERROR", DUMB, 2422, 217, -1, 1, 0, CH},
    {106, "VH_PCS_RX_ELEC_IDLE_K_DETECT", DUMB, 2423, 217, -1, 1, 0, CH},
    {107, "VH_PCS_RX_CDRCTRL_MASK_CYCLE", ENCODED, 2424, 217, -1, 10, 0, CH},
    {108, "VH_PCS_RX_IQP_BYPASS", DUMB, 2426, 217, -1, 1, 0, CH},
    {109, "VH_PCS_RX_PMA_DONE_COUNT", ENCODED, 2427, 217, -1, 18, 0, CH},
    {110, "VH_PCS_RX_DATAPATH_LOW_LATENCY_MODE", DUMB, 2428, 217, -1, 1, 0, CH},
    {111, "RX_CDRCTRL_RXVALID_MASK", DUMB, 2429, 217, -1, 1, 0, CH},
    {112, "VH_PCS_RX_CDRCTRL_MIN_LOCK_TO_REF_CYCLE", ENCODED, 2433, 217, -1, 8, 0, CH},
    {113, "VH_RX_USE_PH_FIFO_RD_ENABLE", DUMB, 1233, 217, -1, 1, 0, CH},
    {114, "VH_RX_USE_PH_FIFO_RESET", DUMB, 1232, 217, -1, 1, 0, CH},
    {115, "VH_RX_PHYSTATUS_RESET_TOGGLE", DUMB, 1915, 217, -1, 1, 0, CH},
    {116, "VH_PCS_AUTO_SPD_DEASSERT_PH_FIFO_RST_COUNT", ENCODED, 2434, 217, -1, 4, 0, CH},
    {117, "VH_PCS_PH_FIFO_REG_MODE", DUMB, 2435, 217, -1, 1, 0, CH},
    {118, "VH_PCS_RPHYSTATUS_DELAY", ENCODED, 2436, 217, -1, 3, 0, CH},
    {119, "VH_PCS_RX_PHFIFO_WAIT_CNT", ENCODED, 2437, 217, -1, 6, 0, CH},
    {120, "VH_PCS_RX_RBYTORD_2SYM_EN", MAPPED, 2439, 217, -1, 7, 1, CH},
    {121, "VH_RX_PRBS_ALL_ONE_DETECT", DUMB, 1212, 217, -1, 1, 0, CH},
    {122, "VH_RX_SELF_TEST_MODE", ENCODED, 1211, 217, -1, 9, 0, CH},
    {123, "VH_RX_RCDR_CTRL_EN", DUMB, 2440, 217, -1, 1, 0, CH},
    {124, "VH_RX_RCID_EN", DUMB, 2441, 217, -1, 1, 0, CH},
    {125, "VH_RX_RCID_LEN", ENCODED, 2442, 217, -1, 8, 0, CH},
    {126, "RX_RCID_PATTERN", DUMB, 2444, 217, -1, 1, 0, CH},
    {127, "VH_RX_RSELF_SW_EN", DUMB, 2447, 217, -1, 1, 0, CH},
    {128, "VH_RX_RXAUI_ZORT_EN", DUMB, 2449, 68, -1, 1, 0, QD},
    {129, "VH_BIST_CXPAT_CHANNEL_SETTING", ENCODED, 1261, 217, -1, 2, 0, CH},
    {130, "VH_RX_TEST_BUS_SEL", ENCODED, 1241, 217, -1, 4, 0, CH},
    {131, "VH_RX_RIEI_EIOS_PRIORITY_DIS", DUMB, 2451, 217, -1, 1, 0, CH},
    {132, "VH_RX_RGEN1_SIGDET_ENA", DUMB, 2452, 217, -1, 1, 0, CH},
    {133, "VH_RX_RERR_FLAGS_SEL", DUMB, 2453, 217, -1, 1, 0, CH},
    {134, "VH_CMU_USE_QUAD_RESET", DUMB, 1074, 68, -1, 1, 0, QD},
    {135, "VH_PROTOCOL_HINT", MAPPED, 2411, 217, -1, 26, 3, CH},
    {136, "VH_PROTOCOL_HINT", MAPPED, 2411, 218, -1, 26, 2, CH},
    {137, "VH_CMU_OFFSET_ALL_ERRORS_ALIGN", DUMB, 1078, 68, -1, 1, 0, QD},
    {138, "VH_QUAD_ENABLE 0 BLOCK_VH_CMU", DUMB, 1073, 68, 0, 0, 0, QD},
    {138, "VH_QUAD_ENABLE 1 BLOCK_VH_CMU", DUMB, 1073, 68, 1, 0, 0, QD},
    {139, "VH_USE_DESKEW_FIFO", DUMB, 1080, 68, -1, 1, 0, QD},
    {140, "VH_PCS_BONDED_MASTER_UP,0", DUMB, 2438, 68, 0, 1, 0, QD},
    {141, "VH_PCS_BONDED_MASTER_UP,1", DUMB, 2438, 68, 1, 1, 0, QD},
    {142, "VH_CMU_DEV_ADDR", ENCODED, 1088, 68, -1, 5, 0, QG},
    {143, "VH_CMU_PORT_ADDR", ENCODED, 1089, 68, -1, 5, 0, QG},
    {144, "VH_CMU_CENTRAL_TEST_BUS_SELECT", ENCODED, 1085, 68, -1, 4, 0, QD},
    {145, "VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", DUMB, 1077, 239, -1, 0, 0, QD},
    {146, "VH_CMU_SELECT_REFCLK_DIG", DUMB, 1076, 239, -1, 1, 0, QD},
    {147, "VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", DUMB, 1079, 239, -1, 1, 0, QD},
};
// clang-format on

TEST_F(MoltaHssiPcsTest, EveryRowBuildsItsPairInRowOrder) {
  counts_only(8, 2);  // 8 channels, 2 quads: 4 channels per quad
  make();
  EXPECT_TRUE(report_texts().empty());
  const std::vector<std::string> lines = CERR.get_captured_lines();
  const std::vector<ASMDB_ARCH_GROUP_BASE*> global = groups(false), local = groups(true);
  const std::size_t num_rows = sizeof(kRowCases) / sizeof(kRowCases[0]);
  // The sizes are asserted before the walk because entry i of the table is held against log line i
  // and global group i. A difference in length would shift the rest of the comparison.
  ASSERT_EQ(lines.size(), num_rows);
  ASSERT_EQ(global.size(), num_rows);
  std::vector<hssi_pair_rows::PAIR_ROW> pairs;
  for (const ROW_CASE& c : kRowCases) {
    // The shared checker has its own enum for the three kinds, so the short names of this table
    // are translated one by one.
    const hssi_pair_rows::PAIR_KIND kind = c.kind == DUMB      ? hssi_pair_rows::DUMB
                                           : c.kind == ENCODED ? hssi_pair_rows::ENCODED
                                                               : hssi_pair_rows::MAPPED;
    const unsigned global_count = c.counts == CH ? 8 : 2;
    // A 0 stands for "no twin", which applies to the address rows 142 and 143 alone.
    const unsigned local_count = c.counts == QG ? 0 : c.counts == CH ? 4 : 1;
    // A mapped row's argument is its settings, its bits the width.
    pairs.push_back({c.line, kind, c.type, c.block, c.index, global_count, local_count,
                     c.kind == MAPPED ? c.bits : c.arg, c.kind == MAPPED ? c.arg : 0});
  }
  hssi_pair_rows::expect_rows_in_order(pairs, lines, global, local);
}

TEST_F(MoltaHssiPcsTest, SettingMapsOfTheMappedRows) {
  counts_only(8, 2);
  make();
  // The value expected for a setting that has no code, a hole in the map.
  const int H = -2;
  struct CASE {
    int type, block;
    unsigned bits;
    std::vector<int> codes;  // per setting
  };
  // The codes can be read against name_cases: in 2411/217 RENDEC_DATA_SEL_RX is bit 0,
  // RRX_PIPE_ENABLE bit 1 and RCLKCMP_PIPE_EN bit 2. Code 7 at settings 9 and 10 thus needs all
  // three bits, and code 1 needs just the first.
  std::vector<int> hint_rx = {1, 0, H, H, H, 1, 1, 1, 1, 7, 7, 1, 1, 1, 1, 1, 1, 1, H, 1, 1, 1, H, H, H, H};
  std::vector<int> hint_tx = hint_rx;
  // The transmit group is 2 bits wide and its highest code is 3, so the two settings with code 7
  // on the receive side get 3 here, again every bit of the group. The other 24 settings have the
  // same codes on both sides.
  hint_tx[9] = hint_tx[10] = 3;
  // Indexed by the length itself, 0 to 40, hence 41 entries, and just the seven lengths listed
  // below have a code. Length 10 is lengths[2], so align_length[10] becomes 2. Codes 0 to 6 fit
  // the 3 bits.
  std::vector<int> align_length(41, H);
  const int lengths[] = {7, 8, 10, 16, 20, 32, 40};
  for (int code = 0; code < 7; ++code) align_length[lengths[code]] = code;
  // Settings 0 and 1 are their own codes in the single bit, and the other 28 are holes.
  std::vector<int> refclk(30, H);
  refclk[0] = 0;
  refclk[1] = 1;
  const std::vector<CASE> cases = {
      {1912, 218, 2, {0, 1, 3}},
      {1216, 218, 1, {1, 0}},
      {1217, 218, 1, refclk},
      {1083, 218, 1, {1, 0, 0, 1, 1, 0, 0, H}},
      {1081, 218, 1, {1, 0, 1}},
      {1223, 218, 2, {2, 1, 0}},
      {2448, 218, 3, {H, H, H, 0, 1, 2, 3, 4, 5, 6, 7}},
      {1219, 217, 1, {H, H, H, H, 1, 0}},
      {1222, 217, 2, {0, 2, 1, H, H, H}},
      {1220, 217, 2, {0, 2, 1, 3, H, H}},
      {1221, 217, 2, {0, 1, 2, H, 3, H}},
      {1083, 217, 1, {1, 0, 0, 1, 1, 0, 0, H}},
      {1081, 217, 1, {1, 0, 1}},
      {1912, 217, 2, {0, 1, 3}},
      {1244, 217, 3, align_length},
      {1882, 217, 2, {0, H, H, H, H, H, H, H, 1, 2, 3}},
      {2418, 217, 1, {0, 1}},
      {2439, 217, 1, {0, 0, 0, 0, 1, 1, 1}},
      {2411, 217, 3, hint_rx},
      {2411, 218, 2, hint_tx},
  };
  // Counting the mapped groups on the die guards the table itself. A mapped group added to the
  // build without a case here makes the count differ from cases.size(), which is 20.
  unsigned mapped = 0;
  for (ASMDB_ARCH_GROUP_BASE* g : groups(false)) {
    ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
    if (s != nullptr && s->get_mux(0, 0)->get_kind() == ASMDB_MUX_KIND_MAPPED_ENCODED) ++mapped;
  }
  EXPECT_EQ(mapped, cases.size());
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block));
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, -1, is_local);
      ASSERT_TRUE(g != nullptr && g->cast_to_std() != nullptr) << is_local;
      ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
      EXPECT_EQ(s->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
      // The width comes from the instance's mux, which holds the bits, while the codes come from
      // the group's auxiliary mux, with one entry per setting. A twin has to repeat both.
      EXPECT_EQ(s->get_mux(0, 0)->get_size(), c.bits);
      EXPECT_EQ(mux_values(s->get_aux_mux(0)), c.codes) << is_local;
    }
  }
}

TEST_F(MoltaHssiPcsTest, DefaultsFollowTheirPairsInOrder) {
  counts_only(8, 2);
  make();
  struct EXPECTED {
    int type, block, index, setting;
  };
  // These are in row order: 1213 is row 21, 1210 row 92, 1211 row 122 and the two 1073 groups row
  // 138. Setting 12 is binary 1100, that is bits 2 and 3 of the 9-bit group 1211, where name_cases
  // puts RPRBS_CLR_RSLT_RX and RBIST_CLR_RX.
  const std::vector<EXPECTED> expected = {
      {1213, 218, -1, 0}, {1210, 219, -1, 0}, {1211, 217, -1, 12}, {1073, 68, 0, 0}, {1073, 68, 1, 0}};
  for (bool is_local : {false, true}) {
    const auto& defaults = is_local ? m_die->get_local_default_groups() : m_die->get_default_groups();
    ASSERT_EQ(defaults.size(), expected.size()) << is_local;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
      ASSERT_NE(d, nullptr);
      // Searching with is_local ties each default to the group of its own list. A local default
      // that pointed at the global group would fail here, though type, block and setting all
      // agree.
      EXPECT_EQ(d->get_group(), find(expected[i].type, expected[i].block, expected[i].index, is_local)) << i;
      EXPECT_EQ(d->get_setting(), expected[i].setting) << i;
    }
  }
}

TEST_F(MoltaHssiPcsTest, ProgressLogHasALinePerRowAndPass) {
  counts_only(8, 2);
  make();
  const std::vector<std::string> lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 149u);
  const std::map<std::size_t, std::string> expected = {
      {0, "VH_TX_USE_DOUBLE_DATA_MODE"},
      {9, "VH_CMU_BONDED_QUAD_MODE (TX)"},
      {30, "TX_RCID_PATTERN"},
      {47, "VH_CMU_BONDED_QUAD_MODE (RX)"},
      {50, "VH_RX_ALIGN_PATTERN 0"},
      {51, "VH_RX_ALIGN_PATTERN 1"},
      {52, "VH_RX_ALIGN_PATTERN_LENGTH"},
      {73, "RX_RATE_MATCH_FIFO_MODE_BOOL"},
      {134, "VH_CMU_USE_QUAD_RESET"},
      {135, "VH_PROTOCOL_HINT"},
      {136, "VH_PROTOCOL_HINT"},
      {138, "VH_QUAD_ENABLE 0 BLOCK_VH_CMU"},
      {139, "VH_QUAD_ENABLE 1 BLOCK_VH_CMU"},
      {141, "VH_PCS_BONDED_MASTER_UP,0"},
      {148, "VH_CMU_USE_CORECLK_OUT_POST_DIVIDER"},
  };
  for (const auto& e : expected) EXPECT_EQ(lines[e.first], e.second) << e.first;
  // Each line names its group: the encoded group of the first alignment-pattern line is
  // the 51st group made.
  EXPECT_EQ(m_die->get_arch_group(50)->get_type(), GT(1248));
  EXPECT_EQ(m_die->get_arch_group(50)->get_index(), 0);
  // The second pass of row 138 is the group at position 139, and it carries index 1.
  EXPECT_EQ(m_die->get_arch_group(139)->get_type(), GT(1073));
  EXPECT_EQ(m_die->get_arch_group(139)->get_index(), 1);
}

TEST_F(MoltaHssiPcsTest, DegenerateCounts) {
  struct CASE {
    unsigned channels, quads;
    // It is 147 when channel groups get twins and 13 when the quad rows alone have them: rows 34,
    // 128, 134 and 137, row 138 twice, rows 139 to 141 and rows 144 to 147.
    unsigned twins;
    unsigned channel_twin_count;  // instances of a channel twin; 0: none
  };
  // A channel twin has channels / quads instances in whole numbers: 10 / 4 gives 2 with 2 channels
  // left over, and 2 / 4 gives 0. Where the result is 0, or there is no quad to divide by, the
  // build makes no channel twin.
  const std::vector<CASE> cases = {
      {10, 4, 147, 2},  // the remainder dropped
      {2, 4, 13, 0},    // fewer channels than quads
      {0, 2, 13, 0},
      {4, 0, 13, 0},  // channels but no quad: no channels per quad
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " / " + std::to_string(c.quads));
    // The builder goes first because SetUp replaces the device its pointers lead into. A fresh
    // device and die then keep the elements and groups of one case out of the next.
    m_builder.reset();
    SetUp();
    counts_only(c.channels, c.quads);
    make();
    // Global groups are made even for a count of 0, so their number is the same in every case.
    // With 4 channels and no quad, the quad groups exist without an instance.
    EXPECT_EQ(m_die->get_num_arch_groups(), 149u);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), c.twins);
    ASMDB_ARCH_GROUP_BASE* tx_channel = find(1213, 218, -1, false);
    ASSERT_NE(tx_channel, nullptr);
    EXPECT_EQ(tx_channel->cast_to_dumb()->get_count(), c.channels);
    ASMDB_ARCH_GROUP_BASE* quad = find(1074, 68, -1, false);
    EXPECT_EQ(quad->cast_to_dumb()->get_count(), c.quads);
    EXPECT_EQ(find(1074, 68, -1, true)->cast_to_dumb()->get_count(), 1u) << "a quad twin always";
    ASMDB_ARCH_GROUP_BASE* twin = find(1905, 218, -1, true);
    // An absent twin counts as 0 here, so one check covers both a twin of the wrong size and a
    // twin that should not be there.
    EXPECT_EQ(twin != nullptr ? twin->cast_to_dumb()->get_count() : 0u, c.channel_twin_count);
    if (c.twins == 147) {
      EXPECT_TRUE(report_texts().empty());
      EXPECT_EQ(m_die->get_local_default_groups().size(), 5u);
      continue;
    }
    // The three channel rows with a default miss their twin, in row order.
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "found", "found"}));
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, "db/fabgen3/fabgen3_molta_hssi");
    const std::size_t first = m_build_err.find(asmdb_get_user_string(GT(1213)));
    const std::size_t second = m_build_err.find(asmdb_get_user_string(GT(1210)));
    const std::size_t third = m_build_err.find(asmdb_get_user_string(GT(1211)));
    // npos is the largest size_t, so first < second < third already rules it out for the first
    // two, and the third needs its own check.
    EXPECT_TRUE(first != std::string::npos && first < second && second < third && third != std::string::npos)
        << m_build_err;
    // The lack of twins leaves the global defaults untouched. In the local list three of the five
    // fall away, and 5 - 3 = 2 remain.
    EXPECT_EQ(m_die->get_default_groups().size(), 5u);
    EXPECT_EQ(m_die->get_local_default_groups().size(), 2u) << "the quad-enable twins";
  }
}

// A type number can stand for two groups in different blocks, so a lookup by type and index alone
// would return whichever was made first. Each pair must give two different groups in both lists.
// Most pair a transmit with a receive group, but 1080 pairs the channel block 217 with the quad
// block 68.
TEST_F(MoltaHssiPcsTest, SharedTypesAreTwoGroupsOneByBlock) {
  counts_only(8, 2);
  make();
  struct CASE {
    int type, block_a, block_b;
  };
  for (const CASE& c : std::vector<CASE>{{1912, 218, 217},
                                         {1083, 218, 217},
                                         {1081, 218, 217},
                                         {2435, 218, 217},
                                         {1261, 218, 217},
                                         {2411, 217, 218},
                                         {1080, 217, 68}}) {
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* a =
          m_builder->find_arch_group_base_hssi(m_die.get(), GT(c.type), -1, BT(c.block_a), is_local);
      ASMDB_ARCH_GROUP_BASE* b =
          m_builder->find_arch_group_base_hssi(m_die.get(), GT(c.type), -1, BT(c.block_b), is_local);
      ASSERT_TRUE(a != nullptr && b != nullptr) << c.type;
      EXPECT_NE(a, b) << c.type;
      EXPECT_EQ(a->get_block_type(), BT(c.block_a));
      EXPECT_EQ(b->get_block_type(), BT(c.block_b));
    }
  }
  EXPECT_EQ(find(1210, 217, -1, false), nullptr) << "the receive channel flag lies in block 219";
  EXPECT_EQ(find(1248, 217, -1, false), nullptr) << "the alignment pattern is indexed";
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- handlers through the readers

// A bit a name places: group key, the channel it lands on (-1: the quad's group) and the
// setting (-1: DUMB); value -3 marks the bit missing.
struct EXPECT_BIT {
  int type, block, index;
  int channel;
  int setting;
  // Set for names that do not store their address but mark the DUMB bit with -3, as RTXFIFO_DIS
  // and RRXFIFO_DIS do.
  bool missing;
};
struct NAME_CASE {
  const char* name;
  // The channel written on the line. Names of the quad central block use 0, because a quad's twin
  // has a single instance and a line for channel 1 would be refused.
  int channel;
  // Empty for a name that is accepted but places nothing, such as R8B10B_DEC_IBM_EN1. The tests
  // still require that such a line makes no report.
  std::vector<EXPECT_BIT> bits;
};
// The setting comes before the index because few names need an index. at(1248, 217, 1, 5, 1) is
// channel 1, setting 5 of the group with index 1, while at(1073, 68, -1, -1, 0) has to spell out
// setting -1 to reach the index.
EXPECT_BIT at(int type, int block, int channel, int setting = -1, int index = -1) {
  return EXPECT_BIT{type, block, index, channel, setting, false};
}
EXPECT_BIT missing(int type, int block, int channel) { return EXPECT_BIT{type, block, -1, channel, -1, true}; }
// For central names that reach a whole quad: the one address goes to channels 0 to 3 of a channel
// group. This holds for full quads only, and ChannelsAQuadLacksAreSkippedWithAReport covers
// smaller ones.
std::vector<EXPECT_BIT> four(int type, int block, int setting = -1) {
  return {at(type, block, 0, setting), at(type, block, 1, setting), at(type, block, 2, setting),
          at(type, block, 3, setting)};
}
// Joins two lists of bits for a name that reaches groups of different blocks. RDESKEWEN needs it,
// with four channel bits of 1080/217 and the quad's own bit of 1080/68.
std::vector<EXPECT_BIT> operator+(std::vector<EXPECT_BIT> a, const std::vector<EXPECT_BIT>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Several names can share one group, each at its own offset. In 1211 the names RPRBSEN_RX,
// RBISTEN_RX7, RPRBS_CLR_RSLT_RX and RBIST_CLR_RX take bits 0 to 3, RPRBS_SELn takes 4 + n and
// RBIST_SELn 7 + n. In 1206 two enables come first, so RPRBS_SELn is 2 + n and RBIST_SELn 5 + n.
// RBIST_SEL1 thus lands on 8 and 6, the top bits of the 9-bit and 7-bit groups.
const std::vector<NAME_CASE>& name_cases() {
  // Built once, on the first call, and shared by both reader tests, so the two modes are held to
  // the same table. RCOMP_PATn splits over the two indexed groups: n / 20 is the index and n % 20
  // the setting, so 19 gives index 0, setting 19, and 25 gives index 1, setting 5.
  static const std::vector<NAME_CASE> cases = {
      // transmit
      {"RTXFIFO_LOWLATENCY_EN", 2, {at(1230, 218, 2)}},
      {"RTXWRCLKSEL0", 1, {at(1216, 218, 1, 0)}},
      {"RIB_FORCE_DISP", 2, {at(1223, 218, 2, 1)}},
      {"RFORCE_DISP", 2, {at(1223, 218, 2, 0)}},
      {"RTXFIFO_DIS", 2, {missing(1214, 218, 2)}},
      {"RPRBS_SEL1", 3, {at(1211, 217, 3, 5), at(1206, 218, 3, 3)}},
      {"RBIST_SEL1", 3, {at(1211, 217, 3, 8), at(1206, 218, 3, 6)}},
      {"RCXPAT_CHNL_EN1", 0, {at(1261, 217, 0, 1), at(1261, 218, 0, 1)}},
      {"RBISTEN_TX", 2, {at(1206, 218, 2, 1)}},
      {"RTX_ELEC_IDLE_DELAY2", 2, {at(2448, 218, 2, 2)}},
      {"RTX_PIPE_ENABLE", 2, {at(2411, 218, 2, 1)}},
      {"RPHFIFO_REGMODE_TX", 2, {at(2435, 218, 2)}},
      // receive
      {"RRX_RD_CLK_SEL0", 2, {at(1219, 217, 2, 0)}},
      {"RBISTEN_RX7", 2, {at(1211, 217, 2, 1)}},
      {"RCOMP_PAT19", 1, {at(1248, 217, 1, 19, 0)}},
      {"RCOMP_PAT25", 1, {at(1248, 217, 1, 5, 1)}},
      {"RCOMP_PAT_PORN3", 1, {at(1867, 217, 1)}},
      {"R8B10B_DEC_IBM_EN0", 2, {at(1204, 217, 2)}},
      {"R8B10B_DEC_IBM_EN1", 2, {}},
      {"RESYNC_BADCG_EN1", 2, {}},
      {"RGENERICFIFO", 2, {}},
      {"RPMA_DONE_GEN_ENA", 2, {}},
      {"RPPM_MEAS_DELAY", 2, {}},
      {"RCLKCMP_PIPE_EN", 2, {at(2411, 217, 2, 2)}},
      {"RRX_PIPE_ENABLE", 2, {at(2411, 217, 2, 1)}},
      {"RFREQ_SEL0", 2, {at(2418, 217, 2, 0)}},
      {"RBYTORD_2SYM_EN0", 2, {at(2439, 217, 2, 0)}},
      {"RRXFIFO_DIS", 2, {missing(1218, 217, 2)}},
      {"RRXPCSCLKPWDN", 3, {at(1210, 219, 3)}},
      {"RWAIT_FOR_PHFIFO_CNT5", 2, {at(2437, 217, 2, 5)}},
      {"RPHFIFO_REGMODE_RX", 2, {at(2435, 217, 2)}},
      {"RPCS_WRAPBACK_EN", 2, {at(1857, 218, 2)}},
      // quad central
      {"RPOWERDOWN", 0, {at(1073, 68, -1, -1, 0)}},
      {"RRESET", 0, {at(1073, 68, -1, -1, 1)}},
      {"RS_LPBK_ALL", 0, {}},
      {"RNENBPIN", 0, {}},
      {"RENDEC_DATA_SEL_RX", 0, four(2411, 217, 0)},
      {"RENDEC_DATA_SEL_TX", 0, four(2411, 218, 0)},
      {"RTEST_BUS_CENTRL_SEL3", 0, {at(1085, 68, -1, 3)}},
      {"RDESKEWEN", 0, four(1080, 217) + std::vector<EXPECT_BIT>{at(1080, 68, -1)}},
      {"RINDV_TX", 0, four(1083, 218, 0)},
      {"RMASTER_RX", 0, four(1081, 217, 0)},
      {"RMASTER_UP_TX", 0, {at(2438, 68, -1, -1, 1)}},
      {"RMASTER_UP_RX", 0, {at(2438, 68, -1, -1, 0)}},
      {"RDSKCHRP9", 0, four(1086, 217, 9)},
      {"RDSKPOSDISP", 0, four(1084, 217)},
      {"RXAUI_ZORT_EN_TX", 0, {at(2450, 68, -1)}},
      {"RFREERUN_CENTRL", 0, {at(1077, 239, -1)}},
      // The other names of the three tables, each once, an index in range at the last
      // index of its range.
      // transmit
      {"RPHFIFOURSTTX", 1, {at(1225, 218, 1)}},
      {"RGE_XAUI_TX", 2, {at(1228, 218, 2)}},
      {"RTXRDCLKSEL0", 2, {at(1217, 218, 2, 0)}},
      {"RFORCE_KCHAR", 3, {at(1907, 218, 3)}},
      {"RFORCE_ECHAR", 1, {at(1908, 218, 1)}},
      {"RPHFIFOPLDENTX", 2, {at(1226, 218, 2)}},
      {"RFREERUN_TX", 3, {at(1911, 218, 3)}},
      {"RREV_LOOPBK", 1, {at(1215, 218, 1)}},
      {"RDWIDTH_TX", 2, {at(1905, 218, 2)}},
      {"RTXURSTPCS", 1, {at(1229, 218, 1)}},
      {"RPRBS_SEL2", 2, {at(1211, 217, 2, 6), at(1206, 218, 2, 4)}},
      {"RENPOLINV_TX", 3, {at(1909, 218, 3)}},
      {"RPRBSEN_TX", 2, {at(1206, 218, 2, 0)}},
      {"RENSYMSWAP_TX", 3, {at(1224, 218, 3)}},
      {"RENDEC_TX", 2, {at(1912, 218, 2, 0)}},
      {"RCASCADED_8B10B_EN_TX", 3, {at(1912, 218, 3, 1)}},
      {"R8B10B_ENC_IBM_EN", 1, {at(1199, 218, 1)}},
      {"RTXPCSBYPASS_EN", 2, {at(2431, 218, 2)}},
      {"RENBITREV_TX", 3, {at(1910, 218, 3)}},
      {"RCID_LEN_TX7", 2, {at(2443, 218, 2, 7)}},
      {"RTXSWING_SEL_ENA", 3, {at(2432, 218, 3)}},
      {"RCID_PATTERN_TX", 1, {at(2445, 218, 1)}},
      {"RTXPCSCLKPWDN", 1, {at(1213, 218, 1)}},
      {"RTXBITSLIP_EN", 2, {at(2430, 218, 2)}},
      {"RSELF_SW_EN_TX", 3, {at(2446, 218, 3)}},
      {"RPIPELINE_BYPASS_TX", 1, {at(2425, 218, 1)}},
      // receive
      {"RRCVD_CLK_SEL1", 3, {at(1222, 217, 3, 1)}},
      {"RCLK_2_SEL1", 2, {at(1221, 217, 2, 1)}},
      {"RCLK_1_SEL1", 3, {at(1220, 217, 3, 1)}},
      {"RBIST_CLR_RX", 1, {at(1211, 217, 1, 3)}},
      {"RRXURSTPCS", 2, {at(1203, 217, 2)}},
      {"RPRBS_CLR_RSLT_RX", 3, {at(1211, 217, 3, 2)}},
      {"RALL_ONE_DECT_ONLY", 1, {at(1212, 217, 1)}},
      {"RRXPCSBYPASS_EN", 2, {at(2428, 217, 2)}},
      {"RFREERUN_RX", 3, {at(1899, 217, 3)}},
      {"RPRBSEN_RX", 1, {at(1211, 217, 1, 0)}},
      {"RCOMP_PAT20", 2, {at(1248, 217, 2, 0, 1)}},
      {"RCOMP_PAT39", 3, {at(1248, 217, 3, 19, 1)}},
      {"RCOMP_SIZE2", 1, {at(1244, 217, 1, 2)}},
      {"RDIS_RX_DISP", 2, {at(1866, 217, 2)}},
      {"RENCDT_RISING", 1, {at(1865, 217, 1)}},
      {"RKCHAR", 2, {at(1871, 217, 2)}},
      {"RENUMBER5", 3, {at(1245, 217, 3, 5)}},
      {"ROSNUMBER1", 1, {at(1243, 217, 1, 1)}},
      {"RWA_6G_EN", 2, {at(1864, 217, 2)}},
      {"RSYNC_SM_DIS", 3, {at(1869, 217, 3)}},
      {"RIB_INV_CD1", 1, {at(1247, 217, 1, 1)}},
      {"RBYSYNC_POLINV_EN", 2, {at(1873, 217, 2)}},
      {"RBITLOC_REV_EN", 3, {at(1874, 217, 3)}},
      {"ROSBASED", 1, {at(1870, 217, 1)}},
      {"RKNUMBER7", 2, {at(1242, 217, 2, 7)}},
      {"RGNUMBER7", 3, {at(1246, 217, 3, 7)}},
      {"RRLV_EN", 1, {at(1884, 217, 1)}},
      {"RRUNDISP5", 2, {at(1240, 217, 2, 5)}},
      {"RLP20BEN", 1, {at(1877, 217, 1)}},
      {"RBYTE_REV_EN", 2, {at(1872, 217, 2)}},
      {"RFORCE_SIG_DET_PCS", 3, {at(1205, 217, 3)}},
      {"RENDEC_RX", 1, {at(1912, 217, 1, 0)}},
      {"RCASCADED_8B10B_EN_RX", 2, {at(1912, 217, 2, 1)}},
      {"RENPOLINV_RX", 3, {at(1898, 217, 3)}},
      {"RAUTOBTALG_DIS", 1, {at(1868, 217, 1)}},
      {"RCLKCMPSQ1P19", 2, {at(1249, 217, 2, 19)}},
      {"RCLKCMPINSERTPAD", 3, {at(1238, 217, 3)}},
      {"RTRUEBAC2BAC", 1, {at(1876, 217, 1)}},
      {"RMATCHEN", 2, {at(1201, 217, 2)}},
      {"RCLKCMPSQMD", 1, {at(1237, 217, 1)}},
      {"RSKPSETBASED", 2, {at(1875, 217, 2)}},
      {"RCLKCMPSQ1N19", 3, {at(1250, 217, 3, 19)}},
      {"RDEL_THRESHOLD4", 1, {at(1253, 217, 1, 4)}},
      {"RINS_THRESHOLD4", 2, {at(1256, 217, 2, 4)}},
      {"RFULL_THRESHOLD4", 3, {at(1255, 217, 3, 4)}},
      {"RSTART_THRESHOLD2", 2, {at(1257, 217, 2, 2)}},
      {"RHIP_ENA", 1, {at(2420, 217, 1)}},
      {"REMPTY_THRESHOLD2", 2, {at(1254, 217, 2, 2)}},
      {"RPMA_DONE_COUNT17", 3, {at(2427, 217, 3, 17)}},
      {"RAUTO_SPEED_ENA", 1, {at(2413, 217, 1)}},
      {"RBYTORDPLDEN", 3, {at(1881, 217, 3)}},
      {"RCMPFIFOURST", 1, {at(1235, 217, 1)}},
      {"RTEST_BUS_SEL3", 2, {at(1241, 217, 2, 3)}},
      {"RBYTEORDEN1", 3, {at(1882, 217, 3, 1)}},
      {"RPHFIFOURSTRX", 2, {at(1232, 217, 2)}},
      {"RRXFIFO_LOWLATENCY_EN", 1, {at(1231, 217, 1)}},
      {"RAUTOINSDIS", 2, {at(1883, 217, 2)}},
      {"RINVALID_CODE_ERR_ONLY", 3, {at(2422, 217, 3)}},
      {"RDWIDTH_RX", 1, {at(1862, 217, 1)}},
      {"RPHFIFOPLDENRX", 2, {at(1233, 217, 2)}},
      {"RBYTORDPAT19", 3, {at(1252, 217, 3, 19)}},
      {"RBYTORDPAD9", 1, {at(1251, 217, 1, 9)}},
      {"REIDLE_COM_DETECT1", 2, {at(2416, 217, 2, 1)}},
      {"RPHYSTATUS_DELAY2", 3, {at(2436, 217, 3, 2)}},
      {"RLOAD_SHREG_DEL4", 1, {}},
      {"REIDLEINFERENABLE", 2, {at(2417, 217, 2)}},
      {"RRX_DETECT_BYPASS", 1, {at(1207, 217, 1)}},
      {"RK285DETECT", 2, {at(2423, 217, 2)}},
      {"RIND_ERROR_REPORTING", 3, {at(2421, 217, 3)}},
      {"RPHYSTATUS_RST_TOGGLE", 1, {at(1915, 217, 1)}},
      {"RBYTORD_ZORT", 2, {at(2415, 217, 2)}},
      {"RBYTORD_6G_MASK_EN", 1, {at(2414, 217, 1)}},
      {"RCDR_CTRL_EN", 2, {at(2440, 217, 2)}},
      {"RWAIT_COUNT7", 3, {at(2433, 217, 3, 7)}},
      {"RFTS_COUNT9", 1, {at(2419, 217, 1, 9)}},
      {"RCID_LEN_RX7", 2, {at(2442, 217, 2, 7)}},
      {"RCID_PATTERN_RX", 3, {at(2444, 217, 3)}},
      {"RAUTO_DEASSERT_PC_RST_CNT3", 2, {at(2434, 217, 2, 3)}},
      {"RPIPELINE_BYPASS_RX", 3, {at(2426, 217, 3)}},
      {"RAUTO_PC_EN_CNT4", 1, {at(2412, 217, 1, 4)}},
      {"RSELF_SW_EN_RX", 2, {at(2447, 217, 2)}},
      {"RCID_EN", 1, {at(2441, 217, 1)}},
      {"RRXVALID_MASK", 2, {at(2429, 217, 2)}},
      {"RMASK_COUNT9", 3, {at(2424, 217, 3, 9)}},
      {"RGEN1_SIGDET_ENA", 1, {at(2452, 217, 1)}},
      {"RIEI_EIOS_PRIORITY_DIS", 2, {at(2451, 217, 2)}},
      {"RERR_FLAGS_SEL", 1, {at(2453, 217, 1)}},
      // quad central
      {"RPHFIFO_MASTER_SEL_TX", 0, {}},
      {"RX16_X12_SEL_TX", 0, {}},
      {"RPHFIFO_MASTER_SEL_RX", 0, {}},
      {"RPLLURST", 0, {at(1074, 68, -1)}},
      {"RMASTER_TX", 0, four(1081, 218, 0)},
      {"RINDV_RX", 0, four(1083, 217, 0)},
      {"RALGNOPT", 0, {at(1078, 68, -1)}},
      {"RXAUI_ZORT_EN_RX", 0, {at(2449, 68, -1)}},
      {"RCENTRL_CLK_SEL", 0, {at(1076, 239, -1)}},
      {"RREFCLK_OUT_DIV2", 0, {at(1079, 239, -1)}},
  };
  // Both reader tests end by checking that every twin, and every global group but the address
  // ones, was reached by some name. A group added to the build therefore needs a name in this
  // table too.
  return cases;
}

// The expected placements in one mode: a channel group at the channel (of quad Q1 on the
// die: instance 4 + channel), a quad group at the quad (Q1: 1; its twin: 0).
std::set<PLACED> expected(const NAME_CASE& c, bool local, int address) {
  // RDESKEWEN shows both modes. Globally it expects instances 4 to 7 of 1080/217 and instance 1 of
  // 1080/68, locally instances 0 to 3 and instance 0.
  std::set<PLACED> out;
  for (const EXPECT_BIT& b : c.bits) {
    const unsigned instance =
        b.channel < 0 ? (local ? 0u : 1u) : static_cast<unsigned>(local ? b.channel : 4 + b.channel);
    // For a missing bit the set holds -3 in place of the address, as placed() reports it.
    out.insert({local, b.type, b.block, b.index, instance, b.setting, b.missing ? -3 : address});
  }
  return out;
}

// The lines go to the twins, but placed() also scans the global list, so a bit written there as
// well would fail the comparison.
TEST_F(MoltaHssiPcsTest, NamesOnQuadLinesPlaceTheirTwinBits) {
  placed_die();
  make();
  // Each name gets an address of its own, from 7001 on, because the bits of earlier names stay in
  // the die. With one shared address placed() would return those too.
  int address = 7000;
  // Filled with the groups that took a bit, so the loop at the end can point out twins that no
  // name reaches.
  std::set<ASMDB_ARCH_GROUP_BASE*> reached;
  for (const NAME_CASE& c : name_cases()) {
    SCOPED_TRACE(c.name);
    read_quad_line(c.channel, c.name, ++address);
    EXPECT_TRUE(report_texts().empty());
    const std::set<PLACED> got = placed(address);
    const std::set<PLACED> want = expected(c, true, address);
    EXPECT_EQ(std::vector<PLACED>(got.begin(), got.end()), std::vector<PLACED>(want.begin(), want.end()));
    for (const PLACED& p : got) reached.insert(find(p.type, p.block, p.index, true));
    // The missing markers of earlier names stay; wipe them so each case sees its own.
    for (const EXPECT_BIT& b : c.bits)
      if (b.missing)
        find(b.type, b.block, -1, true)->cast_to_dumb()->set_bit_value(-1, static_cast<unsigned>(b.channel));
  }
  // Every twin the build makes takes a bit of some name.
  for (ASMDB_ARCH_GROUP_BASE* g : groups(true)) {
    EXPECT_EQ(reached.count(g), 1u) << g->get_type() << "/" << g->get_block_type() << "/" << g->get_index();
  }
}

// Runs the same table through the "$CFF" reader. The lines name Q1 and not Q0, so a placement that
// ignored the quad would land on instances 0 to 3 instead of 4 to 7 and fail.
TEST_F(MoltaHssiPcsTest, NamesOnCffLinesPlaceTheirGlobalBits) {
  placed_die();
  make();
  int address = 8000;
  std::set<ASMDB_ARCH_GROUP_BASE*> reached;
  for (const NAME_CASE& c : name_cases()) {
    SCOPED_TRACE(c.name);
    read_cff_line(c.channel, c.name, ++address);
    EXPECT_TRUE(report_texts().empty());
    const std::set<PLACED> got = placed(address);
    const std::set<PLACED> want = expected(c, false, address);
    EXPECT_EQ(std::vector<PLACED>(got.begin(), got.end()), std::vector<PLACED>(want.begin(), want.end()));
    for (const PLACED& p : got) reached.insert(find(p.type, p.block, p.index, false));
    // Wipes the marker so that later cases do not see it: -1 is neither an address in use nor -3.
    // The bit belongs to Q1, so channel 2 is cleared at instance 4 + 2 = 6.
    for (const EXPECT_BIT& b : c.bits)
      if (b.missing)
        find(b.type, b.block, -1, false)->cast_to_dumb()->set_bit_value(-1, static_cast<unsigned>(4 + b.channel));
  }
  // Every global group takes a bit of some name, but the address groups (their own lines).
  for (ASMDB_ARCH_GROUP_BASE* g : groups(false)) {
    // Their bits come from the names HSSI_DEV_ADDR and HSSI_PORT_ADDR, which
    // AddressBitsOfTheQuadCentralBlock reads.
    if (g->get_type() == GT(1088) || g->get_type() == GT(1089)) continue;
    EXPECT_EQ(reached.count(g), 1u) << g->get_type() << "/" << g->get_block_type() << "/" << g->get_index();
  }
}

// The range check matters because names share groups. RPRBS_SEL starts at bit 4 of 1211, so
// without the check RPRBS_SEL3 would go to 4 + 3 = 7. That is still inside the 9-bit group, but it
// is where RBIST_SEL starts, and the mistake would stay silent.
TEST_F(MoltaHssiPcsTest, IndexesPastTheirRangeAreReportedAndPlaceNothing) {
  struct CASE {
    const char* name;
    // The failed condition as the handler spells it, compared word for word. RWAIT_FOR_PHFIFO_CNT
    // has "<= 5" where the others use "<", so rewording a condition means changing its entry here
    // even if the range stays the same.
    const char* report;
  };
  // A range also holds for names that place nothing: RLOAD_SHREG_DEL4 is accepted silently, while
  // RLOAD_SHREG_DEL5 is reported.
  const std::vector<CASE> cases = {
      {"RTEST_BUS_CENTRL_SEL5", "(cff_index >= 0) && (cff_index < 4)"},
      {"RWAIT_FOR_PHFIFO_CNT6", "(cff_index >= 0) && (cff_index <= 5)"},
      {"RCOMP_PAT40", "(cff_index >= 0) && (cff_index < 40)"},
      {"RBIST_SEL2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RCXPAT_CHNL_EN2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RPRBS_SEL3", "(cff_index >= 0) && (cff_index < 3)"},
      {"RDSKCHRP12", "(cff_index >= 0) && (cff_index < 10)"},
      {"R8B10B_DEC_IBM_EN2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RESYNC_BADCG_EN2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RLOAD_SHREG_DEL5", "(cff_index >= 0) && (cff_index < 5)"},
      {"RRX_RD_CLK_SEL1", "(cff_index >= 0) && (cff_index < 1)"},
      {"RFREQ_SEL1", "(cff_index >= 0) && (cff_index < 1)"},
      {"RBYTORD_2SYM_EN1", "(cff_index >= 0) && (cff_index < 1)"},
      {"RTXWRCLKSEL1", "(cff_index >= 0) && (cff_index < 1)"},
      {"RTXRDCLKSEL1", "(cff_index >= 0) && (cff_index < 1)"},
      // the first index past each range
      {"RCID_LEN_TX8", "(cff_index >= 0) && (cff_index < 8)"},
      {"RTX_ELEC_IDLE_DELAY3", "(cff_index >= 0) && (cff_index < 3)"},
      {"RRCVD_CLK_SEL2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RCLK_2_SEL2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RCLK_1_SEL2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RCOMP_SIZE3", "(cff_index >= 0) && (cff_index < 3)"},
      {"RENUMBER6", "(cff_index >= 0) && (cff_index < 6)"},
      {"ROSNUMBER2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RIB_INV_CD2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RKNUMBER8", "(cff_index >= 0) && (cff_index < 8)"},
      {"RGNUMBER8", "(cff_index >= 0) && (cff_index < 8)"},
      {"RRUNDISP6", "(cff_index >= 0) && (cff_index < 6)"},
      {"RCLKCMPSQ1P20", "(cff_index >= 0) && (cff_index < 20)"},
      {"RCLKCMPSQ1N20", "(cff_index >= 0) && (cff_index < 20)"},
      {"RDEL_THRESHOLD5", "(cff_index >= 0) && (cff_index < 5)"},
      {"RINS_THRESHOLD5", "(cff_index >= 0) && (cff_index < 5)"},
      {"RFULL_THRESHOLD5", "(cff_index >= 0) && (cff_index < 5)"},
      {"RSTART_THRESHOLD3", "(cff_index >= 0) && (cff_index < 3)"},
      {"REMPTY_THRESHOLD3", "(cff_index >= 0) && (cff_index < 3)"},
      {"RPMA_DONE_COUNT18", "(cff_index >= 0) && (cff_index < 18)"},
      {"RTEST_BUS_SEL4", "(cff_index >= 0) && (cff_index < 4)"},
      {"RBYTEORDEN2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RBYTORDPAT20", "(cff_index >= 0) && (cff_index < 20)"},
      {"RBYTORDPAD10", "(cff_index >= 0) && (cff_index < 10)"},
      {"REIDLE_COM_DETECT2", "(cff_index >= 0) && (cff_index < 2)"},
      {"RPHYSTATUS_DELAY3", "(cff_index >= 0) && (cff_index < 3)"},
      {"RWAIT_COUNT8", "(cff_index >= 0) && (cff_index < 8)"},
      {"RFTS_COUNT10", "(cff_index >= 0) && (cff_index < 10)"},
      {"RCID_LEN_RX8", "(cff_index >= 0) && (cff_index < 8)"},
      {"RAUTO_DEASSERT_PC_RST_CNT4", "(cff_index >= 0) && (cff_index < 4)"},
      {"RAUTO_PC_EN_CNT5", "(cff_index >= 0) && (cff_index < 5)"},
      {"RMASK_COUNT10", "(cff_index >= 0) && (cff_index < 10)"},
      {"RTEST_BUS_CENTRL_SEL4", "(cff_index >= 0) && (cff_index < 4)"},
      {"RDSKCHRP10", "(cff_index >= 0) && (cff_index < 10)"},
  };
  placed_die();
  make();
  int address = 9000;
  for (bool local : {true, false}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (local ? " local" : " global"));
      // A new address for each line and mode, so the emptiness check below cannot be upset by an
      // earlier line.
      ++address;
      if (local)
        read_quad_line(0, c.name, address);
      else
        read_cff_line(0, c.name, address);
      // Exactly one report is expected. The line counts as dealt with after the range failure, so
      // no second report about an unknown bit may follow.
      EXPECT_EQ(report_texts(), std::vector<std::string>{c.report});
      // Reports of the handlers carry this path, while those of the build end in
      // fabgen3_molta_hssi without the _pcs. The path thus shows which side complained.
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().path, "db/fabgen3/fabgen3_molta_hssi_pcs");
      EXPECT_TRUE(placed(address).empty());
    }
  }
}

TEST_F(MoltaHssiPcsTest, ChannelsAQuadLacksAreSkippedWithAReport) {
  placed_die(2);  // two channels per quad
  make();
  read_quad_line(0, "RINDV_TX", 501);
  // The name goes to four channels, but a twin has 2 instances here. Channels 0 and 1 land, and
  // channels 2 and 3 give one report each.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"instance < arch_group->get_num_instances()",
                                                      "instance < arch_group->get_num_instances()"}));
  EXPECT_EQ(placed(501), (std::set<PLACED>{{true, 1083, 218, -1, 0, 0, 501}, {true, 1083, 218, -1, 1, 0, 501}}));

  // Globally the missing channels have no block: the index lookup reports, nothing lands.
  read_cff_line(0, "RDSKPOSDISP", 502);
  // RDSKPOSDISP stops at the channels a quad has, so nothing is reported. On Q1 it lands at
  // instances 2 * 1 + 0 = 2 and 2 * 1 + 1 = 3.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{}));
  EXPECT_EQ(placed(502), (std::set<PLACED>{{false, 1084, 217, -1, 2, -1, 502}, {false, 1084, 217, -1, 3, -1, 502}}))
      << "channels per quad: 2";
  // RINDV_RX, in contrast, tries four channels whatever the die holds. Channels 2 and 3 have no
  // element, and each gives two reports, one for the illegal id and one for the failed index
  // lookup. Channels 0 and 1 still land, at instances 2 and 3.
  read_cff_line(0, "RINDV_RX", 503);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()",
                                                      "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}));
  EXPECT_EQ(placed(503), (std::set<PLACED>{{false, 1083, 217, -1, 2, 0, 503}, {false, 1083, 217, -1, 3, 0, 503}}));

  // A quad-level answer on a line of channel 1: the one-instance twin has no instance 1.
  read_quad_line(1, "RPOWERDOWN", 504);
  // The channel on the line serves as the instance here, which is why quad names belong on channel
  // 0 of a "QUAD" line.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"instance < arch_group_dumb->get_count()"});
  EXPECT_TRUE(placed(504).empty());
}

TEST_F(MoltaHssiPcsTest, MissingGroupsAreReportedAndSkipped) {
  placed_die();
  make(false);  // no group built
  struct CASE {
    const char* name;
    // Counts group lookups, not bits. RDESKEWEN would place five bits but asks for two groups, and
    // RPRBS_SEL1 asks for its receive and its transmit group.
    unsigned misses;
  };
  for (const CASE& c :
       std::vector<CASE>{{"RINDV_TX", 1}, {"RPRBS_SEL1", 2}, {"RTXFIFO_DIS", 1}, {"RDESKEWEN", 2}, {"RPOWERDOWN", 1}}) {
    SCOPED_TRACE(c.name);
    // The same address can serve every name here, since without groups nothing stores it.
    read_quad_line(0, c.name, 600);
    EXPECT_EQ(report_texts(), std::vector<std::string>(c.misses, "found")) << "taken: no unknown-bit report";
    read_cff_line(0, c.name, 601);
    EXPECT_EQ(report_texts(), std::vector<std::string>(c.misses, "found"));
  }
}

TEST_F(MoltaHssiPcsTest, HandlersAnswerOrLeaveTheOutputsAlone) {
  placed_die();
  make();
  // These three values are compared but never dereferenced. Being non-null and distinct, they let
  // the test tell outputs that were left alone from outputs that were set to null. The 77 in
  // setting does the same, as it lies beyond the index of any name used here.
  ASMDB_ARCH_GROUP_STLMAP* const stlmap0 = reinterpret_cast<ASMDB_ARCH_GROUP_STLMAP*>(0x10);
  ASMDB_ARCH_GROUP_STD* const std0 = reinterpret_cast<ASMDB_ARCH_GROUP_STD*>(0x20);
  ASMDB_ARCH_GROUP_DUMB* const dumb0 = reinterpret_cast<ASMDB_ARCH_GROUP_DUMB*>(0x30);
  ASMDB_ARCH_GROUP_STLMAP* stlmap = stlmap0;
  ASMDB_ARCH_GROUP_STD* std_group = std0;
  ASMDB_ARCH_GROUP_DUMB* dumb = dumb0;
  uint32_t setting = 77;
  const std::string unknown = "RRX_RD_CLK_SEL0";  // a receive name: none of the transmit or central ones
  // False means the name is not one of this handler's. The outputs must then stay as they were, so
  // a caller can pass the same variables on to the next handler.
  EXPECT_FALSE(m_builder->handle_quad_tx_pcs_standard_bit(true, m_die.get(), 0, 0, 0, 0, unknown, 5, stlmap, std_group,
                                                          dumb, setting));
  EXPECT_FALSE(m_builder->handle_quad_cmu_pcs_standard_bit(false, m_die.get(), 0, 0, 1, 0, unknown, 5, stlmap,
                                                           std_group, dumb, setting));
  EXPECT_TRUE(stlmap == stlmap0 && std_group == std0 && dumb == dumb0);
  EXPECT_EQ(setting, 77u);

  // An answer: the group of the mode's list and the name's index, nothing placed yet.
  const std::string name = "RRCVD_CLK_SEL1";
  EXPECT_TRUE(m_builder->handle_quad_rx_pcs_standard_bit(false, m_die.get(), 0, 0, 1, 2, name, 5, stlmap, std_group,
                                                         dumb, setting));
  // An answer overwrites all three pointers: the group goes into the one of its kind and the other
  // two become null. The values put in at the start must not survive, or a caller could take them
  // for groups.
  EXPECT_EQ(stlmap, nullptr);
  EXPECT_EQ(std_group, find(1222, 217, -1, false));
  EXPECT_EQ(dumb, nullptr);
  // The index at the end of RRCVD_CLK_SEL1, which is the bit within the 2-bit group 1222.
  EXPECT_EQ(setting, 1u);
  // Consumed: every output null.
  EXPECT_TRUE(m_builder->handle_quad_cmu_pcs_standard_bit(true, m_die.get(), 0, 0, 0, 0, "RX16_X12_SEL_RX", 5, stlmap,
                                                          std_group, dumb, setting));
  // std_group still held the 1222 group from the call before, so null here shows that a consumed
  // name clears the outputs and does not merely leave them.
  EXPECT_TRUE(stlmap == nullptr && std_group == nullptr && dumb == nullptr);
  EXPECT_TRUE(report_texts().empty());
  // Address 5 was passed to every call, yet for these names the handlers only pick the group and
  // the setting. Storing the address is left to the reader that calls them.
  EXPECT_TRUE(placed(5).empty());
}

TEST_F(MoltaHssiPcsTest, AddressBitsOfTheQuadCentralBlock) {
  placed_die();
  make();
  // The bit names stand on the lines themselves, so no CSR translation is registered. Two lines
  // with different quads in one read show that the quad is taken from each line anew.
  read("$CFF", "H_CFF_PCS_6G 0 0 0 0 0 91 HSSI_DEV_ADDR3 Q1\nH_CFF_PCS_6G 0 0 0 0 0 92 HSSI_PORT_ADDR4 Q0\n", false);
  EXPECT_TRUE(report_texts().empty());
  // HSSI_DEV_ADDR3 on Q1 becomes setting 3 of instance 1. Since placed() scans both lists, the
  // single entry also shows that no local group took the bit.
  EXPECT_EQ(placed(91), (std::set<PLACED>{{false, 1088, 68, -1, 1, 3, 91}}));
  // Setting 4 is the last bit of the 5-bit group, and Q0 is instance 0.
  EXPECT_EQ(placed(92), (std::set<PLACED>{{false, 1089, 68, -1, 0, 4, 92}}));
}

}  // namespace
