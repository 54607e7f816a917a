// A rig for the SORVIK transceiver tests: a hand-built die of quads (every block of a quad in
// channel order), hard IPs and the AUX block, with the coordinate map of the information tree.
#ifndef SORVIK_HSSI_RIG_H
#define SORVIK_HSSI_RIG_H

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "test_support.h"

namespace sorvik_hssi_rig {

// A coordinate-map place: icd index and x, y, z (a negative value leaves the entry out).
struct PLACE {
  int icd_index, x, y, z;
  const char* text = nullptr;  // the icd index string
};

inline void add_place_map(ASMDB_DIRT_INNER* root,
                          const std::vector<std::pair<const char*, std::vector<PLACE>>>& blocks) {
  const char* const path = "tests/sorvik_hssi_rig";
  ASMDB_DIRT_INNER* map = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(40));
  for (const auto& block : blocks) {
    ASMDB_DIRT_INNER* node = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(1));
    node->add_child(MEM_NEW("TEST", path, ASMDB_DIRT_STRING, DT(32), block.first));
    ASMDB_DIRT_INNER* data = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(40));
    for (const PLACE& place : block.second) {
      ASMDB_DIRT_INNER* e = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(2));
      const std::pair<int, int> items[] = {{48, place.icd_index}, {41, place.x}, {42, place.y}, {43, place.z}};
      for (const auto& item : items) {
        if (item.second < 0) continue;
        ASMDB_DIRT_INTEGER* leaf = MEM_NEW("TEST", path, ASMDB_DIRT_INTEGER, DT(item.first));
        leaf->add_value(static_cast<unsigned>(item.second));
        e->add_child(leaf);
      }
      if (place.text != nullptr) e->add_child(MEM_NEW("TEST", path, ASMDB_DIRT_STRING, DT(49), place.text));
      data->add_child(e);
    }
    node->add_child(data);
    map->add_child(node);
  }
  root->add_child(map);
}

// The die: x extent 40, so x below 20 is the left half. Quad icd 3 at (2, 10), quad icd 4
// at (2, 40); the blocks of each quad lie at the quad's y plus their offset. Hard IPs
// icd 5 and 6; the AUX block icd 0.
class SORVIK_HSSI_DIE_RIG : public QUIET_HOST_TEST {
 protected:
  // A "$CFF" or "$DPRIO" text with a parser standing on its first line, the reports cleared.
  struct SORVIK_HSSI_TEXT {
    std::unique_ptr<FABGEN_RBA_FILE> file;
    std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
  };
  SORVIK_HSSI_TEXT section_text(const std::string& section, const std::string& lines) {
    auto file = rba_text(section + "\n" + lines);
    auto parser =
        std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
    EXPECT_TRUE(parser->read_section_name(*file));
    if (section == "$CFF")
      parser->read_rba_cff_prefix(*file);
    else
      parser->read_rba_dprio_prefix(*file);
    MSG_INTERNAL_ERROR::clear_reports();
    return {std::move(file), std::move(parser)};
  }
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device.basic_info.set_location_extent(DEV_LOCATION_X, 40);
    m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(292));
  }
  void TearDown() override {
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  void add(int element, unsigned gid, int x, int y, int z, int phys_impl, std::map<int, int> more = {}) {
    m_device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(element));
    more[0] = phys_impl;
    ASSERT_TRUE(m_device.die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(element),
                                               DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, more, {}}));
  }
  // Every block of a quad at (x, y), with gids from `gid` up; hard IP `hip` serves it.
  void add_quad(unsigned gid, int x, int y, int hip) {
    std::map<int, int> items;
    if (hip >= 0) items[19] = hip;
    add(397, gid, x, y, 135, 1, items);
    add(587, gid + 1, x, y + 6, 139, 459);
    const int offsets[] = {0, 3, 12, 15};
    for (int c = 0; c < 4; ++c) {
      const unsigned g = gid + 10 + 10 * static_cast<unsigned>(c);
      add(691, g, x, y + offsets[c], 139, 1);
      add(693, g + 1, x, y + offsets[c], 140, 1);
      add(692, g + 2, x, y + offsets[c], 137, 458);
      add(694, g + 3, x, y + offsets[c], 138, 458);
      add(194, g + 4, x, y + offsets[c], 135, 469);
      add(696, g + 5, x, y + offsets[c], 136, 464);
    }
    for (int c = 0; c < 2; ++c) {
      const unsigned g = gid + 60 + 10 * static_cast<unsigned>(c);
      add(194, g, x, y + 6 + 3 * c, 135, 470);
      add(1319, g + 1, x, y + 6 + 3 * c, 149, 1);
      add(696, g + 2, x, y + 6 + 3 * c, 136, c == 0 ? 465 : 466);
    }
  }
  void add_standard_die(const std::vector<PLACE>& more_quads = {}) {
    add_quad(1000, 2, 10, 1);
    add_quad(2000, 2, 40, 0);
    add(695, 500, 3, 60, 7, 1);  // hard IP 1 by y
    add(695, 400, 3, 20, 7, 1);  // hard IP 0 by y
    add(589, 600, 1, 5, 9, 1);
    std::vector<PLACE> quads = {{3, 2, 10, 135, "L0"}, {4, 2, 40, 135, "L1"}};
    quads.insert(quads.end(), more_quads.begin(), more_quads.end());
    add_place_map(m_device.dirt,
                  {{"QUAD", quads}, {"PCIE_HIP", {{5, 3, 60, 7}, {6, 3, 20, 7}}}, {"AUX", {{0, 1, 5, 9, "A"}}}});
  }
  FABGEN_DEVICE m_device;
};

}  // namespace sorvik_hssi_rig

#endif  // SORVIK_HSSI_RIG_H
