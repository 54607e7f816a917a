// Two GLEVOR dies for the IO "$CRAM" reader's tests, as fixtures and as cases of other tests
// take them: the small transceiver die of tests/data/glevor_hssi (interface rows 2 to 27, 48
// LAB lines, one HIO pad of the second set whose cell lies at (0, 4)) with the IO groups
// built, and the bundled example read whole with lines added after its last first-stage IO
// line.
#ifndef FABGEN3_TESTS_GLEVOR_IO_DIES_H
#define FABGEN3_TESTS_GLEVOR_IO_DIES_H

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "example_lines.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_glevor_io.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace glevor_io_dies {

const char* const INTERFACE_FILE = "hssi_interface.txt";
// The example's last first-stage IO line before its transceiver interface lines.
const char* const LAST_IO_LEIM_1 = "IH_LEIM_1 0 0 0 1 0 72011 ";

// The transceiver die; set_up() after the host's quiet set-up, tear_down() before its end.
struct TRANSCEIVER_IO_DIE {
  void set_up() {
    std::remove(INTERFACE_FILE);
    // One HIO pad of the second set (boolean 4) whose cell lies at (0, 4), sub-location 0.
    std::string text = read_file(std::string(FABGEN_TEST_DATA_DIR) + "/glevor_hssi/device.json");
    const std::string elements = "\"elements\": {";
    const std::size_t at = text.find(elements);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + elements.size(), "\n  \"602\": {\"instances\": [{\"gid\": 3001, \"x\": 0, \"y\": 4, \"z\": 0}]},");
    text.insert(
        text.find('{') + 1,
        "\n \"pads\": [{\"gid\": 3001, \"bool\": {\"8\": true, \"4\": true}, \"string\": {\"5\": \"PIN_H1\"}}],");
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(text, "device.json", *m_device, error)) << error;
    fabgen_set_num_associated_lablines("HIOL", 48);
    fabgen_set_num_associated_lablines("HIOR", 48);
    fabgen_set_num_associated_lablines("VIO", 6);
    m_owner = std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(&m_device->basic_info, &m_device->die_info,
                                                               &m_device->pad_info, m_device->dirt);
    m_owner->m_io_builder->build_io_groups(&m_die);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void tear_down() {
    m_owner.reset();
    fabgen_reset_num_associated_lablines();
    std::remove(INTERFACE_FILE);
  }
  // Runs the IO "$CRAM" reader on the lines, followed by a "$DPRIO" line.
  void read(const std::string& lines) {
    FABGEN_RBA_FILE file;
    file.open_text("$CRAM\n" + lines + "$DPRIO\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    ASSERT_TRUE(parser.read_section_name(file));
    ASSERT_TRUE(parser.read_rba_cram_prefix(file));
    // The section ends at the "$DPRIO" line: no line is left.
    EXPECT_FALSE(m_owner->m_io_builder->read_rba_cram_io(file, &parser, &m_die));
  }
  FABGEN3_GLEVOR_HSSI_BUILDER& hssi() { return *m_owner->m_hssi_builder; }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> m_owner;
  ASMDB_DIE m_die{0, false, 0, 0, 0};
};

// The example's die; tear_down() before the host's quiet tear-down.
struct EXAMPLE_IO_DIE : example_lines::EXAMPLE_READER {
  void tear_down() {
    reset();
    std::remove(INTERFACE_FILE);
  }

  // Builds the example's die (boolean 58 set when `lab_only`) and reads the example with
  // `lines` after its last first-stage IO line; reports start empty for the read. With
  // `through_cram` the "$CFF" and "$DPRIO" sections are left empty.
  void run(bool lab_only, const std::string& lines = "", bool through_cram = false) {
    std::string device = example_lines::example_json("glevor_small");
    if (lab_only) {
      const std::size_t at = device.find("\"58\": false");
      ASSERT_NE(at, std::string::npos);
      device.replace(at, 11, "\"58\": true");
    }
    ASSERT_TRUE(load_text(device, "glevor_small.json")) << m_error;
    ASSERT_TRUE(build());
    m_groups_built = m_die->get_num_arch_groups();
    std::string rba =
        example_lines::with_lines_after(example_lines::example_rba("glevor_small"), LAST_IO_LEIM_1, lines);
    ASSERT_FALSE(rba.empty());
    if (through_cram) {
      const std::size_t cff = rba.find("\n$CFF\n");
      ASSERT_NE(cff, std::string::npos);
      rba = rba.substr(0, cff + 1) + "$CFF\n$DPRIO\n";
    }
    read_rba(rba);
  }

  unsigned m_groups_built = 0;
};

// The setting codes of the heterogeneous mux in slot 0 of an instance of an STD group; {-99}
// for none.
inline std::vector<int> first_stage_codes(ASMDB_DIE& die, int type, int index, int block, unsigned instance) {
  ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(&die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index,
                                                       static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(block));
  auto* h = g != nullptr ? dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(instance, 0)) : nullptr;
  return h != nullptr ? mux_values(h->get_mapping_mux()) : std::vector<int>{-99};
}

}  // namespace glevor_io_dies

#endif  // FABGEN3_TESTS_GLEVOR_IO_DIES_H
