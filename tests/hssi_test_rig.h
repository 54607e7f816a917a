// Pieces the transceiver tests share on top of test_support.h: the coordinate map of the
// information tree built in code (the records from which the builders decode RBA index texts),
// a "$CFF" line of a transceiver reader, a run of such lines read by one reader, the places
// that hold one address and the census of every group position a reader wrote.
#ifndef HSSI_TEST_RIG_H
#define HSSI_TEST_RIG_H

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "test_support.h"

// A record of the coordinate map: icd index, index text and software location.
struct HSSI_COORD_RECORD {
  HSSI_COORD_RECORD(int icd_, const char* text_, int x_, int y_, int z_ = 0)
      : icd(icd_), text(text_), x(x_), y(y_), z(z_) {}
  int icd;
  const char* text;
  int x, y, z;
};

// The coordinate-map node of one block kind (its name as the map spells it) with the records,
// allocated under `path`; the caller adds it below a map node (type 40) of the tree.
inline ASMDB_DIRT_INNER* hssi_coord_map_block(const char* path, const char* block_name,
                                              const std::vector<HSSI_COORD_RECORD>& records) {
  const auto dt = [](int t) { return static_cast<ASMDB_DIRT_TYPE>(t); };
  auto integer = [&](int type, int value) {
    ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", path, ASMDB_DIRT_INTEGER, dt(type));
    node->add_value(static_cast<unsigned>(value));
    return node;
  };
  ASMDB_DIRT_INNER* block = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, dt(1));
  block->add_child(MEM_NEW("TEST", path, ASMDB_DIRT_STRING, dt(32), block_name));
  ASMDB_DIRT_INNER* list = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, dt(40));
  for (const HSSI_COORD_RECORD& r : records) {
    ASMDB_DIRT_INNER* e = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, dt(2));
    e->add_child(integer(41, r.x));
    e->add_child(integer(42, r.y));
    e->add_child(integer(43, r.z));
    e->add_child(integer(48, r.icd));
    e->add_child(MEM_NEW("TEST", path, ASMDB_DIRT_STRING, dt(49), r.text));
    list->add_child(e);
  }
  block->add_child(list);
  return block;
}

// One "$CFF" line of a transceiver reader: its kind, the bit address, bit name and index text.
inline std::string hssi_cff_line(const char* kind, int address, const std::string& name,
                                 const std::string& index_text) {
  return std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + index_text + "\n";
}

// Reads the lines (a "$CFF" section) with `read(file, parser)`, a reader of the chain
// protocol, from the first line on; the file and parser stay in the given holders. Answers
// the reader's result and the prefix it stopped at. Reports and the progress log start empty.
template <class READ>
std::pair<bool, std::string> hssi_read_cff(FABGEN_DEVICE& device, std::unique_ptr<FABGEN_RBA_FILE>& file,
                                           std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>& parser,
                                           const std::string& lines, READ read) {
  file = rba_text("$CFF\n" + lines);
  parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&device.basic_info, &device.die_info, 0, 0, 0);
  EXPECT_TRUE(parser->read_section_name(*file));
  EXPECT_TRUE(parser->read_rba_cff_prefix(*file));
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  const bool result = read(*file, parser.get());
  return {result, parser->get_prefix()};
}

// A written position of a group: type, group index, instance, bit of mux 0 (-1: a DUMB bit).
using HSSI_POSITION = std::tuple<int, int, unsigned, int>;

// Every written position of the die's (global) groups, with its address.
inline std::map<HSSI_POSITION, int> hssi_written_positions(ASMDB_DIE* die) {
  std::map<HSSI_POSITION, int> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    const int type = group->get_type(), index = group->get_index();
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) != -1) out[HSSI_POSITION(type, index, i, -1)] = dumb->get_bit_value(i);
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
        const ASMDB_MUX* mux = std_group->get_mux(i, 0);
        for (unsigned b = 0; b < mux->get_size(); ++b)
          if (mux->get_bit_value(b) != -1)
            out[HSSI_POSITION(type, index, i, static_cast<int>(b))] = mux->get_bit_value(b);
      }
    }
  }
  return out;
}

// "type:sub:block@instance/bit" of every position of the global or the local list that holds
// the address, in list order; the bit is left out for DUMB groups.
inline std::vector<std::string> hssi_address_hits(const ASMDB_DIE* die, bool local, int address) {
  std::vector<std::string> found;
  const unsigned n = local ? die->get_num_local_arch_groups() : die->get_num_arch_groups();
  for (unsigned g = 0; g < n; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = local ? die->get_local_arch_group(g) : die->get_arch_group(g);
    const std::string key = std::to_string(group->get_type()) + ":" + std::to_string(group->get_index()) + ":" +
                            std::to_string(group->get_block_type()) + "@";
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address) found.push_back(key + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std();
    if (muxed == nullptr) muxed = group->cast_to_stlmap();
    if (muxed == nullptr) continue;
    for (unsigned i = 0; i < muxed->get_num_instances(); ++i) {
      const std::vector<int> values = mux_values(muxed->get_mux(i, 0));
      for (unsigned b = 0; b < values.size(); ++b)
        if (values[b] == address) found.push_back(key + std::to_string(i) + "/" + std::to_string(b));
    }
  }
  return found;
}

#endif  // HSSI_TEST_RIG_H
