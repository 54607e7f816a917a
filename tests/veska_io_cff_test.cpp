// The VESKA IO builder's $CFF reader: its phases, the bit-name chains of the horizontal,
// vertical and clock pads with their LVDS partner writes, the voltage-regulator rules and
// the OCT calibration bits, on the device of veska_io_rig.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "veska_io_rig.h"

using namespace veska_io_rig;

namespace {

// Feeds short lines of RBA text to the IO builder's $CFF reader and checks where each line's
// address ends up. The address serves as a tag: a lookup by group type, block type and instance
// finds it at its expected place, and a search of the whole rig shows that it went nowhere else.
// The pad chains share one table-driven check, while the fault tests compare the exact list of
// report texts. Reports outlive a single read, so a test that builds its own rig clears them
// between building and reading.
class VeskaIoCffTest : public QUIET_HOST_TEST {};

// X and Y stay 0 because these lines name their pad: an unknown name fails in a pad-name map, not
// in a search by place.
std::string pad_line(const char* kind, int address, const std::string& pad, const std::string& bit) {
  return line(kind, 0, 0, address, "x " + pad + " " + bit);
}

// Where a bit lands: group type, block type, bit of an STD group's mux (-1: a DUMB group).
struct TARGET {
  // 0 marks a bit name the reader accepts without storing its address, so the other two fields are
  // then unused.
  int type;
  int block_type;
  int bit;
};
// The value at the target's place for an instance.
int value_at(IO_RIG& rig, const TARGET& t, unsigned instance) {
  // A DUMB group holds one value per instance, so the instance alone picks the entry.
  if (t.bit < 0) return rig.bits(t.type, -1, t.block_type).at(instance);
  // An STD group has a mux per instance: {250, 4, 3} with instance 0 reads entry 3 of the first
  // mux of type 250 on block type 4. The checked at() turns a wrong bit number into a test failure
  // instead of a stray read.
  return rig.mux(t.type, -1, t.block_type, instance, 0).at(static_cast<unsigned>(t.bit));
}

struct CHAIN_CASE {
  const char* bit_name;
  TARGET target;  // type 0: taken, nothing written
  bool partner;   // written for the LVDS partner too
};

// Reads one pad line per case and checks where its address went, and only there.
void check_chain(const char* kind, const char* pad, unsigned pin, unsigned partner_pin,
                 const std::vector<CHAIN_CASE>& cases) {
  for (const CHAIN_CASE& c : cases) {
    SCOPED_TRACE(std::string(kind) + " " + pad + " " + c.bit_name);
    // A new rig for each case keeps addresses of earlier cases out of the count below, so every
    // case can use the same address.
    auto rig = std::make_unique<IO_RIG>();
    rig->build();
    // Whatever building the rig reported is dropped here, so that the emptiness check below speaks
    // for the read alone.
    MSG_INTERNAL_ERROR::clear_reports();
    const int address = 7000;
    read_cff(*rig, pad_line(kind, address, pad, c.bit_name));
    EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
    // Has to come before the lookup: type 0 names no group to look in.
    if (c.target.type == 0) {
      EXPECT_FALSE(rig->value_used(address));
      continue;
    }
    EXPECT_EQ(value_at(*rig, c.target, pin), address);
    if (c.partner) {
      EXPECT_EQ(value_at(*rig, c.target, partner_pin), address);
    }
    // Two places are expected only if the partner is another instance. RLVDSIE on PIN_H0 reaches
    // pins 0 and 1, which makes 2; on PIN_CLK the caller passes 0 for both, so the one place
    // counts once.
    EXPECT_EQ(rig->count_value(address), c.partner && partner_pin != pin ? 2u : 1u);
  }
}

// ---------------------------------------------------------------- phases

TEST_F(VeskaIoCffTest, FivePhasesInOrder) {
  auto rig = make_rig();
  // No phase takes this kind of line, so the reader runs through all of its phases and leaves the
  // line waiting for the caller.
  READ_RESULT r = read_cff(*rig, "ZZ_CFF 0 0 0 0 0 1\n");
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "ZZ_CFF");

  // One line for each phase, in the order the phases run: horizontal pads, vertical pads,
  // regulator test, regulator trim, OCT.
  r = read_cff(*rig, pad_line("IOH_CFF", 10, "PIN_H0", "RPULLUP") + pad_line("IOV_CFF", 11, "PIN_V1", "RPULLUP") +
                         line("VR_TEST", 0, 0, 12, "CSR10") + line("VR_TRIM", 0, 0, 13, "CSR3") +
                         line("OCT_CFF", 0, 3, 14, "x IO_B_OCT RPWRDN"));
  EXPECT_FALSE(r.more) << "the last line of the section was taken";
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->bits(302, -1, 4)[0], 10);
  EXPECT_EQ(rig->bits(302, -1, 5)[1], 11);
  // Only the regulator test address 12 becomes a default bit; the trim address 13 is consumed
  // without joining it.
  EXPECT_EQ(rig->die.get_default_bits(), std::vector<int>{12});
  EXPECT_EQ(rig->bits(1014, -1, 99)[0], 14);

  // The same two pad kinds in reverse order: taking the IOV_CFF line means the IOH_CFF phase is
  // already over, so the second line stays unread.
  r = read_cff(*rig, pad_line("IOV_CFF", 20, "PIN_V1", "RAMBH") + pad_line("IOH_CFF", 21, "PIN_H0", "RAMBH"));
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "IOH_CFF") << "an earlier phase is not resumed";
  EXPECT_FALSE(rig->value_used(21));
}

// ---------------------------------------------------------------- bit-name chains

TEST_F(VeskaIoCffTest, HorizontalChain) {
  // A number in a name is not always the bit's position. RPCDN0 to RPCDN7 fill bits 0 to 7 and
  // RPCDNEXTRA follows as bit 8, but RLVDSA0 has the DUMB group 232 to itself, which moves RLVDSA1
  // and RLVDSA2 down to bits 0 and 1 of group 231. RLVDSA3 and RLVDSB3 are accepted and store
  // nothing.
  const std::vector<CHAIN_CASE> cases = {
      {"RPULLUP", {302, 4, -1}, false}, {"RAMBH", {301, 4, -1}, false},   {"ROPDRAIN", {502, 4, 1}, false},
      {"RLVDSIE", {250, 4, 3}, true},   {"RLVDSOE", {249, 4, -1}, true},  {"RINBUF0", {250, 4, 0}, false},
      {"RINBUF1", {250, 4, 1}, false},  {"RSSTL2IE", {250, 4, 2}, false}, {"RPCDNEXTRA", {243, 4, 8}, false},
      {"RPCDN0", {243, 4, 0}, false},   {"RPCDN7", {243, 4, 7}, false},   {"RPCDP5", {244, 4, 5}, false},
      {"RPCI", {242, 4, -1}, false},    {"RPDLY", {303, 4, 1}, false},    {"RNDLY", {303, 4, 0}, false},
      {"RPCDSR1", {229, 4, 1}, false},  {"RLVDSA3", {0, 0, 0}, false},    {"RLVDSA0", {232, 4, -1}, true},
      {"RLVDSA1", {231, 4, 0}, true},   {"RLVDSA2", {231, 4, 1}, true},   {"RLVDSB3", {0, 0, 0}, false},
      {"RLVDSB0", {230, 4, 0}, true},   {"RLVDSB2", {230, 4, 2}, true},   {"ROCTSEL", {152, 4, -1}, false},
      {"RDEBUG", {0, 0, 0}, false},     {"REXTRA5", {0, 0, 0}, false},    {"RUNUSED", {0, 0, 0}, false},
      {"UNUSED", {0, 0, 0}, false},     {"RPCDP7", {244, 4, 7}, false},
  };
  check_chain("IOH_CFF", "PIN_H0", 0, 1, cases);
}

TEST_F(VeskaIoCffTest, VerticalChain) {
  // RPLLCLKOUT with and without its 0 must reach the same place. The LVDS A and B names are absent
  // because vertical pads reject them, as the faulty-line test shows for RLVDSA1.
  const std::vector<CHAIN_CASE> cases = {
      {"RPLLCLKOUT", {149, 5, -1}, false}, {"RPLLCLKOUT0", {149, 5, -1}, false}, {"RPULLUP", {302, 5, -1}, false},
      {"RAMBH", {301, 5, -1}, false},      {"ROPDRAIN", {502, 5, 1}, false},     {"RLVDSIE", {250, 5, 3}, true},
      {"RLVDSOE", {249, 5, -1}, true},     {"RINBUF1", {250, 5, 1}, false},      {"RSSTL2IE", {250, 5, 2}, false},
      {"RPCDNEXTRA", {243, 5, 8}, false},  {"RPCDN3", {243, 5, 3}, false},       {"RPCDP3", {244, 5, 3}, false},
      {"RPCI", {242, 5, -1}, false},       {"RPDLY", {303, 5, 1}, false},        {"RNDLY", {303, 5, 0}, false},
      {"RPCDSR0", {229, 5, 0}, false},     {"ROCTSEL", {152, 5, -1}, false},     {"REXTRA3", {0, 0, 0}, false},
      {"RPCDN7", {243, 5, 7}, false},      {"RPCDP7", {244, 5, 7}, false},       {"RPCDSR1", {229, 5, 1}, false},
  };
  check_chain("IOV_CFF", "PIN_V0", 0, 1, cases);
}

TEST_F(VeskaIoCffTest, ClockPadChain) {
  const std::vector<CHAIN_CASE> cases = {
      {"RLVDSIE", {250, 59, 3}, true}, {"RINBUF1", {250, 59, 1}, false}, {"RSSTL2IE", {250, 59, 2}, false},
      {"RPCI", {242, 59, -1}, false},  {"REXTRA2", {0, 0, 0}, false},    {"RDEBUG", {0, 0, 0}, false},
  };
  check_chain("IOH_CFF", "PIN_CLK", 0, 0, cases);
  // The negative clock pad has its own block type, 60. It accepts RLVDSIE without a write or a
  // report, while its other bits land as on the positive pad.
  const std::vector<CHAIN_CASE> negative = {
      {"RLVDSIE", {0, 0, 0}, false}, {"RINBUF1", {250, 60, 1}, false}, {"RPCI", {242, 60, -1}, false}};
  check_chain("IOV_CFF", "PIN_NCLK", 0, 0, negative);
}

TEST_F(VeskaIoCffTest, PartnerWritesNeedAPartner) {
  auto rig = make_rig();
  // PIN_H2 has no partner: the pad's own bit only.
  read_cff(*rig, pad_line("IOH_CFF", 30, "PIN_H2", "RLVDSIE") + pad_line("IOH_CFF", 31, "PIN_H2", "RLVDSB1"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  // The whole mux is compared, so the three bits beside RLVDSIE must still be unset.
  EXPECT_EQ(rig->mux(250, -1, 4, 2, 0), (std::vector<int>{-1, -1, -1, 30}));
  EXPECT_EQ(rig->count_value(30), 1u);
  EXPECT_EQ(rig->count_value(31), 1u);
  // PIN_V1: no partner and no LVDS flag: the LVDS bits write nothing and report nothing.
  read_cff(*rig, pad_line("IOV_CFF", 32, "PIN_V1", "RLVDSIE") + pad_line("IOV_CFF", 33, "PIN_V1", "RLVDSOE"));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_FALSE(rig->value_used(32));
  EXPECT_FALSE(rig->value_used(33));
}

TEST_F(VeskaIoCffTest, VerticalLvdsFlagAgainstThePartner) {
  auto rig = make_rig();
  // PIN_V2: LVDS flag (62) without a partner; PIN_V3: a partner without the flag.
  read_cff(*rig, pad_line("IOV_CFF", 40, "PIN_V2", "RLVDSIE") + pad_line("IOV_CFF", 41, "PIN_V2", "RPULLUP") +
                     pad_line("IOV_CFF", 42, "PIN_V3", "RPULLUP"));
  // Each line checks the pad's flag against its partner, whatever bit it carries: two lines for
  // PIN_V2 give the same report twice, and PIN_V3 gives the opposite one.
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"lvds_index != NEG1", "lvds_index != NEG1", "lvds_index == NEG1"}));
  EXPECT_FALSE(rig->value_used(40));
  // A mismatch does not stop an ordinary bit: both pull-ups are stored at instances 2 and 3,
  // although the LVDS bit of PIN_V2 was not.
  EXPECT_EQ(rig->bits(302, -1, 5), (std::vector<int>{-1, -1, 41, 42}));
}

TEST_F(VeskaIoCffTest, FaultyPadLinesWriteNothing) {
  struct CASE {
    const char* kind;
    const char* pad;
    const char* bit;
    std::vector<std::string> reports;
  };
  // The numbered names sit just past the last valid number of their chain, such as RPCDN8, which
  // would otherwise take the bit of RPCDNEXTRA. Rows with an empty report list must be dropped
  // silently, not merely without a write.
  const CASE cases[] = {
      {"IOH_CFF", "NOPAD", "RPULLUP", {"iter != m_padname_gid_map.end()"}},
      {"IOH_CFF", "PIN_H0", "RFOO", {"RBA error"}},
      // Numbers of no bit of their own: the next bit belongs to another name.
      {"IOH_CFF", "PIN_H0", "RINBUF2", {"RBA error"}},
      {"IOH_CFF", "PIN_H0", "RPCDN8", {"RBA error"}},
      {"IOH_CFF", "PIN_H0", "RLVDSB5", {"RBA error"}},
      {"IOH_CFF", "PIN_H0", "RLVDSA", {"RBA error"}},
      {"IOH_CFF", "PIN_H0", "RPCDSR2", {"RBA error"}},
      {"IOH_CFF", "PIN_H0", "RPCDP8", {"RBA error"}},
      {"IOV_CFF", "PIN_V0", "RINBUF2", {"RBA error"}},
      {"IOV_CFF", "PIN_V0", "RPCDN8", {"RBA error"}},
      {"IOV_CFF", "PIN_V0", "RPCDP8", {"RBA error"}},
      {"IOV_CFF", "PIN_V0", "RPCDSR2", {"RBA error"}},
      {"IOH_CFF", "PIN_CLK", "RINBUF2", {"RBA error"}},
      {"IOV_CFF", "PIN_V0", "RLVDSA1", {"RBA error"}},
      {"IOH_CFF", "PIN_CLK", "REXTRA3", {"RBA error"}},
      {"IOH_CFF", "PIN_CLK", "RUNUSED", {"RBA error"}},
      {"IOH_CFF", "PIN_CLK", "RPULLUP", {"RBA error"}},
      // Pads of another kind than the line's are dropped.
      {"IOH_CFF", "PIN_V0", "RPULLUP", {}},
      {"IOV_CFF", "PIN_H2", "RPULLUP", {}},
      {"IOH_CFF", "PIN_TCK", "RPULLUP", {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.pad + " " + c.bit);
    auto rig = make_rig();
    read_cff(*rig, pad_line(c.kind, 77, c.pad, c.bit));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_FALSE(rig->value_used(77));
  }
}

// ---------------------------------------------------------------- voltage regulator

TEST_F(VeskaIoCffTest, VoltageRegulatorTestAndTrimBits) {
  auto rig = make_rig();
  read_cff(*rig, line("VR_TEST", 0, 0, 1, "CSR10") + line("VR_TEST", 0, 0, 2, "CSR11") +
                     line("VR_TEST", 0, 0, 3, "CSR12") + line("VR_TEST", 0, 0, 4, "X_CSR10_Y") +
                     line("VR_TEST", 0, 0, 5, "CSR1") + line("VR_TRIM", 0, 0, 6, "CSR10") +
                     line("VR_TRIM", 0, 0, 7, "CSR9") + line("VR_TRIM", 0, 0, 8, "FOO"));
  // CSR10 and CSR12 are stored, and so is X_CSR10_Y, so the name is matched inside a longer word.
  // The other five lines add no default bit, and only two reports come from them.
  EXPECT_EQ(rig->die.get_default_bits(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"RBA Error", "RBA Error"}));
}

// ---------------------------------------------------------------- OCT calibration bits

TEST_F(VeskaIoCffTest, OctCalibrationBits) {
  struct CASE {
    int x, y;
    const char* bit;
    TARGET target;
    unsigned oct_index;
  };
  // Most names have a DUMB group of their own. The RADDRUP and RADDRDN numbers are bit positions,
  // so RADDRUP5 is bit 5 of group 1017, and RCLKDIV and RDIVSEL share group 1043 as bits 1 and 0.
  // The last two rows repeat names at other places to show that the block follows from the
  // coordinates.
  const CASE cases[] = {
      {0, 3, "RDFTMUXSEL", {1016, 99, -1}, 0},  {0, 3, "RPWRDN", {1014, 99, -1}, 0},
      {0, 3, "RTEST", {1010, 99, -1}, 0},       {0, 3, "RSHIFT", {1037, 99, -1}, 0},
      {0, 3, "ROCTDONE", {1036, 99, -1}, 0},    {0, 3, "RCLRUSRINV", {1019, 99, -1}, 0},
      {0, 3, "ROCTUSR", {1038, 99, -1}, 0},     {0, 3, "RSELLVREFUP", {1039, 99, -1}, 0},
      {0, 3, "RSELLVREFDN", {1040, 99, -1}, 0}, {0, 3, "RSHIFTVREF", {1041, 99, -1}, 0},
      {0, 3, "RADDRUP5", {1017, 99, 5}, 0},     {0, 3, "RADDRDN0", {1018, 99, 0}, 0},
      {0, 3, "RCLKDIV", {1043, 99, 1}, 0},      {0, 3, "RDIVSEL", {1043, 99, 0}, 0},
      {9, 3, "RPWRDN", {1014, 99, -1}, 1},      {9, 6, "RADDRUP7", {1017, 99, 7}, 3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    auto rig = make_rig();
    // "_B_" in the block name: Z 3 (blocks 0 and 3); otherwise Z 2 (block 1).
    const char* name = c.oct_index == 1 ? "IO_OCT" : "IO_B_OCT";
    read_cff(*rig, line("OCT_CFF", c.x, c.y, 7000, std::string("x ") + name + " " + c.bit));
    EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
    // The OCT block index doubles as the instance, so (9,6) must fill entry 3.
    EXPECT_EQ(value_at(*rig, c.target, c.oct_index), 7000);
    EXPECT_EQ(rig->count_value(7000), 1u);
  }
}

TEST_F(VeskaIoCffTest, OctCalibrationFaults) {
  struct CASE {
    int x, y;
    const char* bit;
    std::vector<std::string> reports;
  };
  // RSHIFT takes no number, so RSHIFT1 is unknown, whereas RADDRUP9 is a known name whose bit lies
  // past its mux. No block sits at (5,5), yet RFOO there gives two reports: the bit name is still
  // examined after the block lookup fails.
  const CASE cases[] = {
      {0, 3, "RSHIFT1", {"Unsupported OCT calibration CFF bit."}},
      {0, 3, "REXTRA4", {}},
      {0, 3, "RADDRUP9", {"bit < mux->get_size()"}},
      {5, 5, "RPWRDN", {"gid != DEV_ILLEGAL_GLOBAL_ID"}},
      {5, 5, "RFOO", {"gid != DEV_ILLEGAL_GLOBAL_ID", "Unsupported OCT calibration CFF bit."}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    auto rig = make_rig();
    read_cff(*rig, line("OCT_CFF", c.x, c.y, 77, std::string("x IO_B_OCT ") + c.bit));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_FALSE(rig->value_used(77));
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, OCT_PATH);
  }
  RIG_OPTIONS options;
  options.extra_oct = true;  // block index 4 at (5,5) z 2
  auto rig = make_rig(options);
  // This time the place does hold a block, so the lookup succeeds and the limit on the block index
  // has to stop the write: 4 is one past the last index, 3.
  read_cff(*rig, line("OCT_CFF", 5, 5, 78, "x IO_OCT RPWRDN"));
  EXPECT_EQ(report_texts(),
            std::vector<std::string>{"oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS"});
  EXPECT_FALSE(rig->value_used(78));
}

// ---------------------------------------------------------------- logic-block-only mode

TEST_F(VeskaIoCffTest, LogicBlockOnlyModeReadsIoLinesAndWritesNothing) {
  RIG_OPTIONS options;
  options.lab_only = true;
  IO_RIG rig(options);
  // The die is built directly instead of through the rig's own build step, so this test holds the
  // pointer and deletes it at the end.
  ASMDB_DIE* die = rig.owner->build_asmdb(&rig.basic);
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_RBA_FILE file;
  // The $DPRIO header closes the section, giving the reader a definite end after the OCT line.
  file.open_text("$CFF\n" + pad_line("IOH_CFF", 77, "PIN_H0", "RLVDSIE") +
                 pad_line("IOV_CFF", 78, "PIN_V0", "RPULLUP") + line("OCT_CFF", 0, 3, 79, "x IO_B_OCT RADDRUP3") +
                 "$DPRIO\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
  // The order matters: the parser consumes the section name, then the prefix of the first line,
  // and only then can the builder's reader take over.
  parser.read_section_name(file);
  ASSERT_TRUE(parser.read_rba_cff_prefix(file));
  // False means that no line of the section is left: all three were consumed even though this die
  // has no place for them.
  EXPECT_FALSE(rig.io->read_rba_cff_io(file, &parser, die));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  // Block type 4 is that of the horizontal pads, so its absence shows that the IO groups were
  // never created, not just left empty.
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) EXPECT_NE(die->get_arch_group(g)->get_block_type(), 4);
  mem_delete_object(die);
}

}  // namespace
