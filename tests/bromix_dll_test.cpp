// The BROMIX DLL builder (shared by SORVIK and MOLTA): the DLL's groups with the delay-chain
// codes of each family, the interface groups, the first- and second-stage interconnect lines,
// the completion of the interface groups and the "DDR_CFF_DLL" lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "bromix_small_blocks_rig.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_dll.h"
#include "test_support.h"

using namespace small_blocks_rig;

namespace {

// Drives the DLL builder on a small device and checks the mux and bit tables it leaves in the die,
// along with its log and its error reports. The groups must exist before any interconnect or
// "$CFF" line is handled, because a line only stores its address in a group already built.
// First-stage lines get their setting number from a cache per input, second-stage lines from the
// source name, and the completion step then marks the LAB lines nobody reached. Throughout the
// expectations, -1 is an entry never written and -2 a hole.
const int DLL = 47;

// The builder record over the small-block device of a family, with its address map.
class BromixDllTest : public QUIET_HOST_TEST {
 protected:
  // Makes a fresh device, address map, builder and die, so a test can call it again for each case
  // without leftovers. When a device text is given, the family argument is ignored. The caches are
  // not touched here; build_interface() renews those.
  void load(int family = 48, const std::string& text = std::string()) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(text.empty() ? device_text(family) : text, "device.json", *m_device, error))
        << error;
    m_addr_map =
        std::make_unique<FABGEN3_BROMIX_ADDRESS_MAP>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    // The builder is reset before its fields are set. It holds raw pointers into the device and
    // the address map, so both have to be replaced first; filling the builder earlier would leave
    // it pointing at the objects of the previous load().
    m_dll = FABGEN3_BROMIX_DLL_BUILDER();
    m_dll.m_basic_info = &m_device->basic_info;
    m_dll.m_die_info = &m_device->die_info;
    m_dll.m_dirt = m_device->dirt;
    m_dll.m_addr_map = m_addr_map.get();
    m_die = new_die();
    // Drops whatever was reported while loading, so that a test compares only the reports of the
    // calls it makes itself.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    load();
  }
  void TearDown() override {
    // The vector holds plain owning pointers, so they are freed by hand. Tests that never called
    // build_interface() still have null entries here, which delete accepts.
    for (FABGEN_MUX_INDEX_CACHE*& cache : m_caches) delete cache;
    QUIET_HOST_TEST::TearDown();
  }
  // The interface groups over 30 LAB lines, 5 first-stage and 3 second-stage settings.
  void build_interface() {
    // These three sizes are what the expectations build on: 30 entries in the aux and selection
    // muxes, 5 in slot 0 of each instance and 3 in slot 1. leim_1() passes the same 30 again.
    m_dll.build_dll_interface_archgroups(m_die.get(), 30, 5, 3);
    // Replacing the caches along with the groups restarts the numbering at 0. A cache kept from an
    // earlier case would hand a new triple a later number, and the expected settings would shift.
    for (FABGEN_MUX_INDEX_CACHE*& cache : m_caches) {
      delete cache;
      cache = new FABGEN_MUX_INDEX_CACHE(3);
    }
    // The builder logs a line per group; clearing it here lets a test see only what the
    // interconnect lines log.
    CERR.clear_captured();
  }
  // Feeds one first-stage line to the builder. The place and the address travel in the parser, the
  // three LAB lines in an array. The names of the LAB lines and nodes stay empty strings, as the
  // tests look only at the numbers.
  void leim_1(const std::string& destination, int x, int y, int address, const TRIPLE& t) {
    LINE line(*m_device, x, y, address);
    unsigned lines[3];
    std::copy(t.lines, t.lines + 3, lines);
    std::string lab_lines[3], nodes[3];
    m_dll.handle_dll_input_leim_1(line.parser.get(), m_die.get(), destination, lab_lines, nodes, lines, m_caches, 30);
  }
  // A second-stage line carries no LAB lines and needs no cache: the builder gets just the
  // destination and the name of the source node.
  void leim_2(const std::string& destination, int x, int y, int address, const std::string& source) {
    LINE line(*m_device, x, y, address);
    m_dll.handle_dll_input_leim_2(line.parser.get(), m_die.get(), destination, source);
  }
  // Stores the address-map position (col, row) of die place (x, y).
  void map_position(unsigned col, unsigned row, unsigned x, unsigned y) { addr_map_store(*m_addr_map, col, row, x, y); }
  // The map's store() is given both positions counted back from the maxima, so each coordinate is
  // mirrored here. With a maximum of 20, column 4 would be passed as 16. Tests can therefore write
  // the same plain coordinates that they put in their "$CFF" lines.
  static void addr_map_store(FABGEN3_BROMIX_ADDRESS_MAP& map, unsigned col, unsigned row, unsigned x, unsigned y) {
    const unsigned max_x = static_cast<unsigned>(map.get_max_x());
    const unsigned max_y = static_cast<unsigned>(map.get_max_y());
    map.store(max_x - col, max_y - row, "TAG", max_x - x, max_y - y);
  }

  // The address map and the builder point into this device, so it is declared first and, members
  // being destroyed in reverse order, goes last.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<FABGEN3_BROMIX_ADDRESS_MAP> m_addr_map;
  FABGEN3_BROMIX_DLL_BUILDER m_dll;
  DIE_PTR m_die;
  // One cache per input: 3 for the single inputs and 14 for the A and B inputs 0 to 6. Input A2
  // uses entry 5 and A3 entry 6, so the A inputs start at entry 3.
  MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*> m_caches = MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>(17, nullptr);
};

// Where an address stands in the die's groups: "type index instance/slot/setting" for each
// mux entry and "type index instance" for each DUMB bit that holds it.
std::vector<std::string> places_of(const ASMDB_DIE& die, int address) {
  // Searches the whole die rather than the expected group, so comparing the result with a
  // one-element list proves two things: the address is where it should be, and it was not also
  // written somewhere else. An empty result means that no group holds it.
  std::vector<std::string> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    const std::string key = std::to_string(group->get_type()) + " " + std::to_string(group->get_index()) + " ";
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address) out.push_back(key + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
    // The null test sits in the loop condition, so a group that is neither DUMB nor STD is passed
    // over without a special case.
    for (unsigned i = 0; std_group != nullptr && i < std_group->get_num_instances(); ++i)
      for (unsigned s = 0; s < std_group->get_num_mux_slots(); ++s) {
        const ASMDB_MUX* mux = std_group->get_mux(i, s);
        for (unsigned e = 0; mux != nullptr && e < mux->get_size(); ++e)
          if (mux->get_bit_value(e) == address)
            out.push_back(key + std::to_string(i) + "/" + std::to_string(s) + "/" + std::to_string(e));
      }
  }
  return out;
}

// ---------------------------------------------------------------- groups

TEST_F(BromixDllTest, DllGroupsInOrderWithTheirLogAndDefault) {
  // The log and the group list are compared as whole strings, which fixes the creation order too.
  // Groups with index -1 exist once, while 885 is made six times with indices 0 to 5, giving 28
  // groups in all.
  m_dll.build_dll_groups(m_die.get());
  EXPECT_EQ(
      log(),
      "DLL_ENABLE_KORRIN\nDLL_DELAY_CHAIN_LENGTH\nDLL_USE_UPNDNIN\nDLL_USE_UPNDNIN_ENABLE\nDLL_USE_ALOAD\n"
      "DLL_SET_DELAY_BUFFER_MODE\nDLL_USE_STATIC_DELAY_CONTROL\nDLL_SET_STATIC_DLL_SETTING\nDLL_OFFSET_CONTROL\n"
      "DLL_ADD_OR_SUB_STATIC_OFFSET\nDLL_USE_DQS_UPDATE_ENABLE\nDLL_USE_JITTER_COUNTER\nDLL_STATIC_OFFSET\n"
      "DLL_DELAYCTRLOUT_MUX_BROMIX\nDLL_USE_UPNDNOUT\nDLL_USE_DUAL_PHASE_COMPARATORS\n"
      "DLL_REDUCE_JITTER_FOR_DUAL_PHASE_DETECTORS\nDLL_OFFSET_INVERT 0\nDLL_OFFSET_INVERT 1\nDLL_OFFSET_INVERT 2\n"
      "DLL_OFFSET_INVERT 3\nDLL_OFFSET_INVERT 4\nDLL_OFFSET_INVERT 5\nDLL_ADD_OR_SUB_INVERT\n"
      "DLL_UPNDNIN_ENABLE_INVERT\nDLL_ALOAD_INVERT\nDLL_UPNDNIN_INVERT\nDLL_PD_DELAY_CHAIN_LENGTH\n");
  // Two DLLs: one instance per DLL, or per offset control (four).
  EXPECT_EQ(bromix_io_rig::describe_groups(*m_die),
            "DUMB 854 -1 47 2 flag\nSTD 855 -1 47 2 | mapped_encoded 3 | aux 17\nDUMB 856 -1 47 2 flag\n"
            "DUMB 865 -1 47 2 flag\nDUMB 857 -1 47 2 flag\nSTD 858 -1 47 2 | mapped_encoded 2 | aux 2\n"
            "DUMB 859 -1 47 2 flag\nSTD 860 -1 47 2 | encoded 6\nDUMB 861 -1 47 4 flag\nDUMB 866 -1 47 4 flag\n"
            "DUMB 862 -1 47 2 flag\nDUMB 863 -1 47 2 flag\nSTD 867 -1 47 4 | encoded 6\n"
            "STD 878 -1 47 2 | mapped_encoded 25 | aux 8\nSTD 879 -1 47 2 | mapped_encoded 2 | aux 2\n"
            "DUMB 880 -1 47 2 noflag\nDUMB 881 -1 47 2 flag\nDUMB 885 0 47 4 flag\nDUMB 885 1 47 4 flag\n"
            "DUMB 885 2 47 4 flag\nDUMB 885 3 47 4 flag\nDUMB 885 4 47 4 flag\nDUMB 885 5 47 4 flag\n"
            "DUMB 887 -1 47 4 flag\nDUMB 889 -1 47 2 noflag\nDUMB 890 -1 47 2 flag\nDUMB 891 -1 47 2 noflag\n"
            "STD 892 -1 47 2 | mapped_encoded 3 | aux 17\ndefault 14 0\n");
  EXPECT_EQ(aux(m_die.get(), 858, -1, DLL), (std::vector<int>{1, 2}));
  EXPECT_EQ(aux(m_die.get(), 878, -1, DLL),
            (std::vector<int>{0x0, 0x555, 0xFFF, 0xAAA, 0xFFFAAA, 0x0, 0x1AAAAAA, 0xAAAAAA}));
  EXPECT_EQ(aux(m_die.get(), 879, -1, DLL), (std::vector<int>{3, 0}));
  // The same table shape as group 855 but with other codes: entries 6, 8, 10 and 12 hold 3, 2, 1
  // and 0, and entry 16 holds 0 as well, so two entries share one code.
  EXPECT_EQ(aux(m_die.get(), 892, -1, DLL),
            (std::vector<int>{-3, -3, -3, -3, -3, -3, 3, -3, 2, -3, 1, -3, 0, -3, -3, -3, 0}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixDllTest, DelayChainCodesByFamily) {
  // The position in the list is the aux entry and the value its code, with -3 where there is none.
  // Here entries 6, 8, 10, 12 and 16 hold 4, 3, 2, 1 and 0.
  const std::vector<int> bromix = {-3, -3, -3, -3, -3, -3, 4, -3, 3, -3, 2, -3, 1, -3, -3, -3, 0};
  // Entries 5 and 7 have codes as well, which moves the higher codes up: entries 5, 6, 7 and 8
  // hold 6, 5, 4 and 3. From entry 8 on, both lists agree.
  const std::vector<int> molta_sorvik = {-3, -3, -3, -3, -3, 6, 5, 4, 3, -3, 2, -3, 1, -3, -3, -3, 0};
  struct CASE {
    int family;
    std::vector<int> codes;
    std::vector<std::string> reports;
  };
  // Family 12 is the fallback case: the builder reports it as unknown, yet still builds every
  // group and uses the first code list.
  const CASE cases[] = {
      {48, bromix, {}},
      {7, molta_sorvik, {}},
      {47, molta_sorvik, {}},
      {40, molta_sorvik, {}},
      {12, bromix, {"unknown family"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    load(c.family);
    m_dll.build_dll_groups(m_die.get());
    EXPECT_EQ(aux(m_die.get(), 855, -1, DLL), c.codes);
    EXPECT_EQ(m_die->get_num_arch_groups(), 28u);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixDllTest, WithoutTheDllElementsTheGroupsHaveNoInstances) {
  std::string text = device_text(48);
  // Puts a 9 behind the opening quote, so "394" becomes "9394". The text stays valid to load, but
  // the builder no longer finds the element under its number.
  for (const std::string element : {"\"394\"", "\"626\""}) text.replace(text.find(element), 1, "\"9");
  load(48, text);
  m_dll.build_dll_groups(m_die.get());
  m_dll.build_dll_interface_archgroups(m_die.get(), 30, 5, 3);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"(dll_desc != NULL) && (dll_offset_ctrl_desc != NULL)",
                                                      "(dll_desc != NULL) && (dll_offset_ctrl_desc != NULL)"}));
  // The groups are still created, 28 from the first call and 17 from the second. Only their
  // instance count drops to zero, and each call reports the missing elements once.
  EXPECT_EQ(m_die->get_num_arch_groups(), 45u);
  EXPECT_EQ(bits(m_die.get(), 861, -1, DLL), std::vector<int>{});
  EXPECT_EQ(std_group(m_die.get(), 874, 6, DLL)->get_num_instances(), 0u);
}

TEST_F(BromixDllTest, InterfaceGroupsPerDllAndPerOffsetControl) {
  m_dll.build_dll_interface_archgroups(m_die.get(), 40, 5, 3);
  std::string log_text = "DLL_ARESET_INPUT\nDLL_PIA_TO_UPNDN\nDLL_PIA_TO_UPNDNEN\n";
  std::string groups;
  // The groups follow the order of the log, reset input first, which is not the order of their
  // type numbers. These three have an instance per DLL, the A and B groups below one per offset
  // control.
  for (const int t : {872, 870, 871})
    groups += "STD " + std::to_string(t) + " -1 47 2 | mapped_simple 5 | simple 3 | aux 40 | sel 40\n";
  for (const char side : {'A', 'B'})
    for (int k = 0; k < 7; ++k) {
      log_text += std::string("DLL_CORECTRL_INPUT_") + side + "\t" + std::to_string(k) + "\n";
      groups += "STD " + std::to_string(side == 'A' ? 874 : 875) + " " + std::to_string(k) +
                " 47 4 | mapped_simple 5 | simple 3 | aux 40 | sel 40\n";
    }
  EXPECT_EQ(log(), log_text);
  EXPECT_EQ(bromix_io_rig::describe_groups(*m_die), groups);
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- "$CRAM" lines

TEST_F(BromixDllTest, FirstStageLinesByInput) {
  struct CASE {
    const char* destination;
    int x, y;
    int type, index;
    unsigned instance;
    int hole_instance;  // the other offset control's instance, -1: none
  };
  // DLL 0 at (15, 8) with offset controls 0 (A) and 1 (B); DLL 1 at (15, 3) with 2 and 3.
  const CASE cases[] = {
      {"DLL_NDLLRST", 15, 8, 872, -1, 0, -1},     {"DLL_DLLUPNDN", 15, 3, 870, -1, 1, -1},
      {"DLL_DLLUPDWNEN", 15, 8, 871, -1, 0, -1},  {"DLL_NCTLCOREIN_A3", 15, 8, 874, 3, 0, 1},
      {"DLL_NCTLCOREIN_B6", 15, 3, 875, 6, 3, 2}, {"DLL_NDLLRST_DLLUPNDN", 15, 8, 872, -1, 0, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.destination);
    load();
    build_interface();
    // The first triple gets setting 0 and the second setting 1. The third line repeats the first
    // triple, so it gets setting 0 again and its address 702 replaces 700.
    leim_1(c.destination, c.x, c.y, 700, triple(4, 5, 6));
    leim_1(c.destination, c.x, c.y, 701, triple(7, 8, 9));
    leim_1(c.destination, c.x, c.y, 702, triple(4, 5, 6));
    ASMDB_ARCH_GROUP_STD* group = std_group(m_die.get(), c.type, c.index, DLL);
    ASSERT_NE(group, nullptr);
    for (unsigned i = 0; i < group->get_num_instances(); ++i) {
      std::vector<int> expected(5, -1);
      if (i == c.instance) expected = unset_but(5, {{0, 702}, {1, 701}});
      // An A input can't reach the B offset control of the same DLL, nor the reverse, so each
      // setting written on one side is marked as a hole on the other. Instances of the other DLL
      // stay unset.
      if (static_cast<int>(i) == c.hole_instance) expected = unset_but(5, {{0, -2}, {1, -2}});
      EXPECT_EQ(mux_values(group->get_mux(i, 0)), expected) << i;
    }
    EXPECT_EQ(aux(m_die.get(), c.type, c.index, DLL), unset_but(30, {{4, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 1}}));
    EXPECT_EQ(selection(m_die.get(), c.type, c.index, DLL),
              unset_but(30, {{4, 0}, {5, 1}, {6, 2}, {7, 0}, {8, 1}, {9, 2}}));
    EXPECT_TRUE(report_texts().empty());
  }
}

TEST_F(BromixDllTest, EachInputNumbersItsTriplesInItsOwnCache) {
  build_interface();
  // The triple 3, 4, 5 comes first for A2 and second for A3. With a cache shared by both inputs it
  // would have one number for both; here it is setting 0 of index 2 and setting 1 of index 3.
  leim_1("DLL_NCTLCOREIN_A3", 15, 8, 10, triple(0, 1, 2));
  leim_1("DLL_NCTLCOREIN_A2", 15, 8, 11, triple(3, 4, 5));
  leim_1("DLL_NCTLCOREIN_A3", 15, 8, 12, triple(3, 4, 5));
  EXPECT_EQ(m_caches[6]->get_num_indices(), 2u);
  EXPECT_EQ(m_caches[5]->get_num_indices(), 1u);
  EXPECT_EQ(mux(m_die.get(), 874, 2, DLL, 0), unset_but(5, {{0, 11}}));
  EXPECT_EQ(mux(m_die.get(), 874, 3, DLL, 0), unset_but(5, {{0, 10}, {1, 12}}));
}

TEST_F(BromixDllTest, SecondStageLinesTakeTheSourcesNumber) {
  struct CASE {
    const char* destination;
    const char* source;
    int type, index;
    unsigned instance;
    int hole_instance;
    unsigned setting;
  };
  // The setting is the number after "NODE" in the source name, and a suffix such as "_X" doesn't
  // disturb it. "NODE1_X" therefore writes entry 1 of slot 1, with the hole at the same entry of
  // the other offset control.
  const CASE cases[] = {
      {"DLL_NDLLRST", "NODE2", 872, -1, 0, -1, 2},
      {"DLL_NCTLCOREIN_A0", "NODE1_X", 874, 0, 0, 1, 1},
      {"DLL_NCTLCOREIN_B4", "NODE0", 875, 4, 1, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.destination);
    load();
    build_interface();
    leim_2(c.destination, 15, 8, 800, c.source);
    ASMDB_ARCH_GROUP_STD* group = std_group(m_die.get(), c.type, c.index, DLL);
    for (unsigned i = 0; i < group->get_num_instances(); ++i) {
      std::vector<int> expected(3, -1);
      if (i == c.instance) expected[c.setting] = 800;
      if (static_cast<int>(i) == c.hole_instance) expected[c.setting] = -2;
      EXPECT_EQ(mux_values(group->get_mux(i, 1)), expected) << i;
    }
    // The second stage must not draw a number from the cache, or the triples of later first-stage
    // lines would be counted wrongly.
    EXPECT_TRUE(m_caches[0]->get_num_indices() == 0u);
    EXPECT_TRUE(report_texts().empty());
  }
}

TEST_F(BromixDllTest, FaultyFirstStageLines) {
  const std::string no_gid = "gid != DEV_ILLEGAL_GLOBAL_ID";
  struct CASE {
    const char* what;
    const char* destination;
    int x, y;
    TRIPLE t;
    std::vector<std::string> reports;
    std::vector<int> bits_874_3;  // first stage of instances 0 to 3 of group 874 index 3, setting 0
    std::vector<int> aux_lines;   // LAB lines recorded in the aux mux
  };
  // The cases differ in how much survives. An empty position costs only its own LAB line, and the
  // address is still stored. Without a DLL at the place, the LAB lines are recorded but no address
  // is. An unknown input, an index past 6 or a setting past the first stage leaves both the
  // address and the LAB lines unwritten.
  const CASE cases[] = {
      {"an empty position",
       "DLL_NCTLCOREIN_A3",
       15,
       8,
       triple(4, -1, 6),
       {"line_index[i] != NEG1"},
       {900, -2, -1, -1},
       {4, 6}},
      {"no DLL there",
       "DLL_NCTLCOREIN_A3",
       14,
       8,
       triple(4, 5, 6),
       {no_gid, no_gid, no_gid},
       {-1, -1, -1, -1},
       {4, 5, 6}},
      {"no word",
       "DLL_NCTLCOREIN_C3",
       15,
       8,
       triple(4, 5, 6),
       {"Error in RBA file", "arch_group != NULL"},
       {-1, -1, -1, -1},
       {}},
      {"an index beyond the groups",
       "DLL_NCTLCOREIN_A7",
       15,
       8,
       triple(4, 5, 6),
       {"arch_group != NULL"},
       {-1, -1, -1, -1},
       {}},
      {"a triple beyond the first stage",
       "DLL_NCTLCOREIN_A3",
       15,
       8,
       triple(20, 21, 22),
       {"mux_index < mux->get_size()"},
       {-1, -1, -1, -1},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    load();
    build_interface();
    // Five triples fill the first stage of input A3: a sixth has no setting.
    if (c.t.lines[0] == 20)
      for (unsigned s = 0; s < 5; ++s) m_caches[6]->get_mux_index(triple(s, s, s).lines);
    leim_1(c.destination, c.x, c.y, 900, c.t);
    EXPECT_EQ(report_texts(), c.reports);
    std::vector<int> firsts;
    for (unsigned i = 0; i < 4; ++i) firsts.push_back(mux(m_die.get(), 874, 3, DLL, i)[0]);
    EXPECT_EQ(firsts, c.bits_874_3);
    std::vector<std::pair<unsigned, int>> recorded;
    // Setting 0 suits every case that records anything, since its triple is the first one its
    // fresh cache sees.
    for (const int line : c.aux_lines) recorded.emplace_back(static_cast<unsigned>(line), 0);
    EXPECT_EQ(aux(m_die.get(), 874, 3, DLL), unset_but(30, recorded));
  }
}

TEST_F(BromixDllTest, ALineWithoutAnInputIsLoggedByItsName) {
  build_interface();
  leim_1("DLL_CLK", 15, 8, 900, triple(0, 1, 2));
  EXPECT_EQ(log(), "DLL_CLK\n");
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"Error in RBA file", "arch_group != NULL"}));
  leim_2("DLL_CLK", 15, 8, 901, "NODE1");
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"Error in RBA file", "arch_group != NULL"}));
  EXPECT_EQ(places_of(*m_die, 900), std::vector<std::string>{});
  EXPECT_EQ(places_of(*m_die, 901), std::vector<std::string>{});
}

TEST_F(BromixDllTest, ACacheVectorTooShortIsReported) {
  build_interface();
  // Three caches are enough for the single inputs only. Input A0 needs entry 3, so its line is
  // reported and leaves the mux unset, while the reset input after it still works and gets setting
  // 0.
  MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*> few(3, nullptr);
  for (FABGEN_MUX_INDEX_CACHE*& cache : few) cache = new FABGEN_MUX_INDEX_CACHE(3);
  LINE line(*m_device, 15, 8, 77);
  unsigned lines[3] = {0, 1, 2};
  m_dll.handle_dll_input_leim_1(line.parser.get(), m_die.get(), "DLL_NCTLCOREIN_A0", nullptr, nullptr, lines, few, 30);
  m_dll.handle_dll_input_leim_1(line.parser.get(), m_die.get(), "DLL_NDLLRST", nullptr, nullptr, lines, few, 30);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"cache_index < dll_index_cache.size()"});
  EXPECT_EQ(mux(m_die.get(), 872, -1, DLL, 0), unset_but(5, {{0, 77}}));
  EXPECT_EQ(mux(m_die.get(), 874, 0, DLL, 0), std::vector<int>(5, -1));
  for (FABGEN_MUX_INDEX_CACHE*& cache : few) delete cache;
}

// ---------------------------------------------------------------- completion

TEST_F(BromixDllTest, FillInTurnsTheUnreachedLabLinesIntoHoles) {
  struct CASE {
    const char* what;
    unsigned expected_holes;
    bool selection_only_entry;
    std::vector<std::string> reports;
  };
  // Every group gets 14 of its 30 lines: 16 holes.
  const CASE cases[] = {
      {"as many holes as expected", 16, false, {}},
      {"one hole more than expected", 15, false,
       std::vector<std::string>(17, "aux_hole_count == num_unused_lab_lines")},
      // Both muxes get the hole all the same.
      {"an entry unset in the aux mux only", 16, true, {"hole_in_aux_mux == hole_in_selection_mux"}},
  };
  const char* const inputs[] = {"DLL_NDLLRST", "DLL_DLLUPNDN", "DLL_DLLUPDWNEN"};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    load();
    build_interface();
    std::vector<std::string> destinations(inputs, inputs + 3);
    for (const char* side : {"A", "B"})
      for (int k = 0; k < 7; ++k) destinations.push_back(std::string("DLL_NCTLCOREIN_") + side + std::to_string(k));
    for (const std::string& destination : destinations)
      for (const TRIPLE& t : {triple(0, 1, 2), triple(3, 4, 5), triple(6, 7, 8), triple(9, 10, 11), triple(12, 13, 0)})
        leim_1(destination, 15, 8, 1, t);
    if (c.selection_only_entry) std_group(m_die.get(), 870, -1, DLL)->set_selection_mux_bit_value(1, 29, 0);
    MSG_INTERNAL_ERROR::clear_reports();
    // The argument is the number of holes each group should end up with, 30 - 14 = 16. It only
    // serves as a check: with 15, each of the 17 groups reports the difference, and the holes are
    // filled in just the same.
    m_dll.fill_in_half_populated_leim_archgroup(m_die.get(), c.expected_holes);
    EXPECT_EQ(report_texts(), c.reports);
    std::vector<int> expected_aux(30, -2);
    const int settings[] = {4, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
    for (unsigned l = 0; l < 14; ++l) expected_aux[l] = settings[l];
    EXPECT_EQ(aux(m_die.get(), 872, -1, DLL), expected_aux);
    const std::vector<int> sel = selection(m_die.get(), 870, -1, DLL);
    EXPECT_EQ(sel[29], -2);
    EXPECT_EQ(sel[0], 2);
    // The first stage is not completed.
    EXPECT_EQ(mux(m_die.get(), 872, -1, DLL, 0), std::vector<int>(5, 1));
  }
}

// ---------------------------------------------------------------- "$CFF" lines

TEST_F(BromixDllTest, CffBitsByNumber) {
  // DLL 1 at (15, 3): offset controls 2 (A) and 3 (B).
  struct CASE {
    std::vector<unsigned> bits;
    const char* places;  // "%d" stands for the bit's offset in the run
  };
  std::vector<std::pair<unsigned, std::string>> expected;
  // Adds the expected place of each bit in a run. A negative setting base stands for a DUMB group,
  // which has no slot or setting. Otherwise the setting counts up from the base: bit 30 in the run
  // from 25 gives 0 + 30 - 25 = 5, so "878 -1 1/0/5".
  auto run = [&](unsigned first, unsigned last, const std::string& type_index, const char* instance_and_rest,
                 int setting_base) {
    for (unsigned n = first; n <= last; ++n) {
      std::string place = type_index + " " + instance_and_rest;
      if (setting_base >= 0) place += "/0/" + std::to_string(setting_base + static_cast<int>(n - first));
      expected.emplace_back(n, place);
    }
  };
  run(0, 0, "854 -1", "1", -1);
  run(1, 2, "855 -1", "1", 0);
  run(3, 3, "856 -1", "1", -1);
  run(4, 4, "857 -1", "1", -1);
  run(6, 6, "858 -1", "1", 1);
  run(7, 12, "860 -1", "1", 0);
  run(13, 13, "859 -1", "1", -1);
  run(14, 14, "861 -1", "2", -1);
  run(15, 15, "862 -1", "1", -1);
  run(16, 16, "863 -1", "1", -1);
  run(17, 17, "858 -1", "1", 0);
  run(18, 18, "866 -1", "2", -1);
  run(19, 24, "867 -1", "2", 0);
  run(25, 49, "878 -1", "1", 0);
  run(50, 50, "865 -1", "1", -1);
  run(51, 56, "867 -1", "3", 0);
  run(57, 57, "866 -1", "3", -1);
  run(58, 58, "861 -1", "3", -1);
  run(59, 60, "879 -1", "1", 0);
  // Bit numbers of one mux need not be neighbours: 63 completes the mux that bits 1 and 2 began.
  // In the same way, bit 17 is setting 0 and bit 6 setting 1 of group 858.
  run(63, 63, "855 -1", "1", 2);
  run(64, 64, "880 -1", "1", -1);
  run(65, 65, "881 -1", "1", -1);
  // Two blocks of seven bits, one per offset control of the DLL: six bits for the indices 0 to 5
  // and a seventh, 72 or 79, for group 887.
  for (unsigned k = 0; k < 6; ++k) {
    expected.emplace_back(66 + k, "885 " + std::to_string(k) + " 2");
    expected.emplace_back(73 + k, "885 " + std::to_string(k) + " 3");
  }
  run(72, 72, "887 -1", "2", -1);
  run(79, 79, "887 -1", "3", -1);
  run(80, 80, "889 -1", "1", -1);
  run(81, 81, "890 -1", "1", -1);
  run(82, 82, "891 -1", "1", -1);
  run(84, 86, "892 -1", "1", 0);
  std::map<unsigned, std::string> by_bit(expected.begin(), expected.end());

  // The lines name place (4, 9), and only the address map leads from there to the DLL at (15, 3).
  map_position(4, 9, 15, 3);
  m_dll.build_dll_groups(m_die.get());
  std::string text;
  // Each bit gets its own address, 10000 plus its number, so an address found in the die tells
  // which line wrote it.
  for (unsigned n = 0; n <= 89; ++n)
    text += cram("DDR_CFF_DLL", 4, 9, 10000 + static_cast<int>(n), "RDLL" + std::to_string(n));
  LINE lines(*m_device, text, true);
  // False means that the reader came to the end of the text; true would mean that it stopped at a
  // line of another name.
  EXPECT_FALSE(m_dll.read_rba_cff_dll(*lines.file, lines.parser.get(), m_die.get()));
  EXPECT_TRUE(report_texts().empty());
  for (unsigned n = 0; n <= 89; ++n) {
    SCOPED_TRACE(n);
    const auto it = by_bit.find(n);
    EXPECT_EQ(places_of(*m_die, 10000 + static_cast<int>(n)),
              it != by_bit.end() ? std::vector<std::string>{it->second} : std::vector<std::string>{});
  }
  // Bits 61 and 62 are default bits of the die; 5, 83 and 87 to 89 set nothing.
  EXPECT_EQ(m_die->get_default_bits(), (std::vector<int>{10061, 10062}));
}

TEST_F(BromixDllTest, CffLinesThatWriteNoGroupBit) {
  // A position the address map lacks names no DLL: the line writes no group bit, but its bit
  // number is still checked and a default bit (the line's own address) still added.
  const std::string MAP_MISS = "m_addr_map->get(rba_line_parser, &tag_name, &x, &y)";
  const std::string UNKNOWN_BIT = "unknown Bromix DLL CFF bit";
  struct CASE {
    const char* what;
    std::string line;
    std::vector<std::string> reports;
    std::vector<int> default_bits;
  };
  // The order of the reports shows the order of the checks: the place is resolved before the bit
  // number is looked at. A failed lookup doesn't end the handling of the line, so "RDLL95" at an
  // unknown place gives both reports, and "RDLL61" there still adds its default bit.
  const CASE cases[] = {
      {"a bit number above 89", cram("DDR_CFF_DLL", 4, 9, 500, "RDLL90"), {UNKNOWN_BIT}, {}},
      {"a position the address map lacks", cram("DDR_CFF_DLL", 5, 9, 500, "RDLL0"), {MAP_MISS}, {}},
      {"a default bit at a position the address map lacks",
       cram("DDR_CFF_DLL", 5, 9, 500, "RDLL61"),
       {MAP_MISS},
       {500}},
      {"the other default bit there", cram("DDR_CFF_DLL", 5, 9, 500, "RDLL62"), {MAP_MISS}, {500}},
      {"a bit number above 89 there", cram("DDR_CFF_DLL", 5, 9, 500, "RDLL95"), {MAP_MISS, UNKNOWN_BIT}, {}},
      {"a mapped place without DLL",
       cram("DDR_CFF_DLL", 1, 1, 500, "RDLL0"),
       {"gid != DEV_ILLEGAL_GLOBAL_ID", "gid != DEV_ILLEGAL_GLOBAL_ID", "gid != DEV_ILLEGAL_GLOBAL_ID"},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    load();
    map_position(4, 9, 15, 3);
    // Place (1, 1) is known to the map but leads to (2, 2), where the device has no DLL. This
    // separates a missing map entry from a missing DLL.
    map_position(1, 1, 2, 2);
    m_dll.build_dll_groups(m_die.get());
    LINE line(*m_device, c.line, true);
    EXPECT_FALSE(m_dll.read_rba_cff_dll(*line.file, line.parser.get(), m_die.get()));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(places_of(*m_die, 500), std::vector<std::string>{});
    EXPECT_EQ(m_die->get_default_bits(), c.default_bits);
  }
}

TEST_F(BromixDllTest, CffReaderTakesItsRunOnly) {
  map_position(4, 9, 15, 3);
  m_dll.build_dll_groups(m_die.get());
  LINE lines(*m_device,
             cram("DDR_CFF_DLL", 4, 9, 1, "RDLL0") + cram("DDR_CFF_DLL", 4, 9, 2, "RDLL3") +
                 cram("DDR_CFF_LEV", 4, 9, 3, "RLEV0"),
             true);
  EXPECT_TRUE(m_dll.read_rba_cff_dll(*lines.file, lines.parser.get(), m_die.get()));
  // The parser is left standing on the first line that isn't part of the run, so the next reader
  // can take it without reading again.
  EXPECT_EQ(lines.parser->get_cff_name(), "DDR_CFF_LEV");
  EXPECT_EQ(bits(m_die.get(), 856, -1, DLL), (std::vector<int>{-1, 2}));
  // Another line first: nothing is read.
  EXPECT_TRUE(m_dll.read_rba_cff_dll(*lines.file, lines.parser.get(), m_die.get()));
  EXPECT_EQ(lines.parser->get_cff_name(), "DDR_CFF_LEV");
}

}  // namespace

TEST_F(BromixDllTest, CffLinesThatDifferOnlyInXOrYReachTheirOwnDll) {
  // DLL 0 at (15, 8), DLL 1 at (15, 3). Two lines of one run that differ only in the
  // software X, or only in Y, name the two DLLs.
  struct CASE {
    const char* coordinate;
    unsigned col, row;  // the second line's place; the first is (4, 9), DLL 1
  };
  // The first line of each case goes to DLL 1 and the second to DLL 0. In the X case only the
  // column changes, from 4 to 7; in the Y case only the row, from 9 to 5.
  for (const CASE& c : {CASE{"X", 7, 9}, CASE{"Y", 4, 5}}) {
    SCOPED_TRACE(c.coordinate);
    load();
    map_position(4, 9, 15, 3);
    map_position(c.col, c.row, 15, 8);
    m_dll.build_dll_groups(m_die.get());
    LINE lines(*m_device,
               cram("DDR_CFF_DLL", 4, 9, 500, "RDLL0") +
                   cram("DDR_CFF_DLL", static_cast<int>(c.col), static_cast<int>(c.row), 501, "RDLL0"),
               true);
    EXPECT_FALSE(m_dll.read_rba_cff_dll(*lines.file, lines.parser.get(), m_die.get()));
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
    // Both lines set the same bit number. If the second line were given the DLL of the first, for
    // instance because just one coordinate was compared, 501 would replace 500 in instance 1 and
    // instance 0 would stay empty.
    EXPECT_EQ(places_of(*m_die, 500), std::vector<std::string>{"854 -1 1"});
    EXPECT_EQ(places_of(*m_die, 501), std::vector<std::string>{"854 -1 0"});
  }
}
