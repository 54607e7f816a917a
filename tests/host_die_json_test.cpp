// The die as JSON: a small die of every kind of object against its expected text, the
// same bytes every time, valid JSON, and fast enough for a die of a million entries.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_die_json.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

ASMDB_ARCH_GROUP_TYPE T(int v) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(v); }
ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int v) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(v); }
ASMDB_BLOCK_INFO_DATA_TYPE DT(int v) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(v); }
ASMDB_DIRT_TYPE NT(int v) { return static_cast<ASMDB_DIRT_TYPE>(v); }

#define NEW_OBJ(TYPE, ...) MEM_NEW("HOSTTEST", "tests/host_die_json_test", TYPE, ##__VA_ARGS__)

using DIRT_PTR = OBJECT_PTR<ASMDB_DIRT>;

// A die with one object of each kind. `orphan` is a group the die never holds.
DIE_PTR build_small_die(ASMDB_ARCH_GROUP_BASE* orphan) {
  DIE_PTR die(NEW_OBJ(ASMDB_DIE, 384u, false, 1u, 0u, 2u));
  die->set_version("{ { a x } }");
  auto* info = NEW_OBJ(ASMDB_BLOCK_INFO, BT(17), 96u);
  info->initialize_data_type(DT(1), 3);
  info->initialize_data_type(DT(2), 1);
  info->add_block_data(DT(1), 3, 4, 0);
  info->add_block_data(DT(1), 7, 2);
  info->add_block_data(DT(2), 5, 6, 7, 0);
  info->set_version("1.5");
  die->add_block_info(info);

  auto* position = NEW_OBJ(ASMDB_LABELED_SIMPLE_MUX, 2u, std::string("le_comb_to_lab"));
  position->set_bit_value(0, 0);
  position->set_bit_value(1, 0);
  die->add_labeled_simple_mux(position);

  auto* calc = NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(2318), info, 1u, 0, 2u, position, nullptr, BT(17));
  auto* aux = NEW_OBJ(ASMDB_SIMPLE_MUX, 3u);
  ASMDB_MAPPED_SIMPLE_MUX mapped(3, aux);
  calc->add_mux(&mapped, 0);
  calc->add_aux_mux(aux, 0);
  calc->set_aux_mux_bit_value(0, 0, 0);
  calc->set_mux_bit_value(12, 0, 0, 1);
  calc->set_mux_arch_value(true, 0);
  die->add_arch_group(calc);

  // The default comes before its group; the dump resolves it all the same.
  auto* dumb = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(2309), 2u, true, -1, BT(74));
  die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, dumb, 1));
  dumb->set_bit_value(100, 1);
  die->add_arch_group(dumb);

  auto* stl = NEW_OBJ(ASMDB_ARCH_GROUP_STLMAP, T(1905), 1u, 1u, -1, BT(256));
  auto* map = NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER, nullptr);
  ASMDB_STL_MAPPED_ENCODED_MUX stl_mux(2, map);
  stl->add_mux(&stl_mux, 0);
  stl->add_aux_map(map, 0);
  stl->set_aux_mux_bit_value(-2, 3200, 0);
  stl->set_aux_mux_bit_value(1, 1600, 0);
  auto* wrapper = NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(1905), -1, BT(218), position, nullptr);
  wrapper->set_arch_group(stl);
  die->add_arch_group(wrapper);

  auto* local = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(619), 1u, 1u, 2, BT(4));
  ASMDB_HETEROGENEOUS_ENCODED_MUX het(2, 3);
  local->add_mux(&het, 0);
  local->add_selection_mux(NEW_OBJ(ASMDB_DECISION_MUX, false, true), 0);
  die->add_local_arch_group(local);
  static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(local->get_mux(0, 0))->get_mapping_mux()->set_bit_value(2, 4);

  die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_BIT_CALC, 33, info, true));
  die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, orphan, 3));
  die->add_local_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, local, 0));
  die->add_default_bit(5);
  die->add_forced_bit(6);
  ASMDB_VX_NODE_DATA node;
  node.node_name = "N60311";
  node.node_id = 7;
  die->fringe_nodes.push_back(node);
  ASMDB_VX_WIRE_DATA wire;
  wire.dst_node_name = "D1";
  wire.dst_node_id = 7;
  wire.dst_port_type = static_cast<DB_INPUT_PORT_TYPE>(3);
  wire.dst_port_index = 65535;
  wire.src_node_name = "VSS";
  wire.src_node_id = 9;
  wire.src_port_index = 1;
  die->wires.push_back(wire);
  return die;
}

DIRT_PTR build_small_tree() {
  auto* root = NEW_OBJ(ASMDB_DIRT_INNER, NT(0));
  auto* leaf = NEW_OBJ(ASMDB_DIRT_INTEGER, NT(42));
  leaf->add_value(1);
  leaf->add_value(2);
  root->add_child(leaf);
  root->add_child(NEW_OBJ(ASMDB_DIRT_STRING, NT(32), std::string("LAB\t\"x\"")));
  root->add_child(NEW_OBJ(ASMDB_DIRT_INNER, NT(23)));
  return DIRT_PTR(root);
}

const std::vector<MSG_REPORT_RECORD> REPORTS = {{"Illegal Family", "FABGEN3", "db/fabgen3/fabgen3", 57}};
// A valid UTF-8 sign passes through; a stray byte becomes the character of its code.
const std::vector<std::string> LOG = {"Reading CRAM", "5 \xc2\xb5s", "caf\xe9"};

const char* const EXPECTED = R"({
  "format": "fabgen-die",
  "version": 1,
  "die": {"args": [384, false, 1, 0, 2], "version": "{ { a x } }"},
  "blocks": [
    {"type": 17, "count": 96, "version": "1.5", "data": {"1": [[3, 4], null, 7], "2": [[5, 6, 7]]}}
  ],
  "groups": [
    {"kind": "CALC", "type": 2318, "index": 0, "block": 17, "name": "ARCH_GROUP_2318", "local": false, "instances": 2, "block_info": 17, "position_mux": 0, "index_mux": null, "slots": [
      {"muxes": [
        {"kind": "MAPPED_SIMPLE", "size": 3, "values": [-1, -1, -1], "aux_slot": 0},
        {"kind": "MAPPED_SIMPLE", "size": 3, "values": [12, -1, -1], "aux_slot": 0}
      ], "aux": {"kind": "SIMPLE", "size": 3, "values": [0, -1, -1]}, "selection": null, "arch": [true]}
    ]},
    {"kind": "DUMB", "type": 2309, "index": -1, "block": 74, "name": "ARCH_GROUP_2309", "local": false, "instances": 2, "flag": true, "bits": [-1, 100]},
    {"kind": "CERBERUS", "type": 1905, "index": -1, "block": 218, "name": "ARCH_GROUP_1905", "local": false, "first": 0, "second": null, "containers": [0], "group": {"kind": "STLMAP", "type": 1905, "index": -1, "block": 256, "name": "ARCH_GROUP_1905", "local": false, "instances": 1, "slots": [
      {"muxes": [
        {"kind": "STL_MAPPED_ENCODED", "size": 2, "values": [-1, -1], "map_slot": 0}
      ], "aux": null, "selection": null, "arch": [], "aux_map": [[1600, 1], [3200, -2]]}
    ]}},
    {"kind": "STD", "type": 619, "index": 2, "block": 4, "name": "ARCH_GROUP_619", "local": true, "instances": 1, "slots": [
      {"muxes": [
        {"kind": "HETEROGENEOUS_ENCODED", "size": 2, "values": [-1, -1], "lines": [-1, -1, 4]}
      ], "aux": null, "selection": {"kind": "DECISION", "size": 2, "values": [-1, -1], "flags": [false, true]}, "arch": []}
    ]}
  ],
  "labeled_muxes": [
    {"name": "le_comb_to_lab", "size": 2, "values": [0, 0]}
  ],
  "defaults": [
    {"kind": "MUX_SETTING", "local": false, "group": 1, "setting": 1},
    {"kind": "BIT_CALC", "local": false, "address": 33, "block": 17, "flag": true},
    {"kind": "MUX_SETTING", "local": false, "group": null, "setting": 3},
    {"kind": "MUX_SETTING", "local": true, "group": 3, "setting": 0}
  ],
  "default_bits": [5],
  "forced_bits": [6],
  "base_nodes": [],
  "fringe_nodes": [
    {"node_name": "N60311", "node_id": 7, "node_gid": 4294967295}
  ],
  "wires": [
    {"dst_node_name": "D1", "dst_node_id": 7, "dst_port_type": 3, "dst_reserved_text": "", "dst_port_index": 65535, "src_node_name": "VSS", "src_node_id": 9, "src_port_type": 8816, "src_reserved_text": "", "src_port_index": 1}
  ],
  "dirt": {"type": 0, "children": [
    {"type": 42, "ints": [1, 2]},
    {"type": 32, "string": "LAB\t\"x\""},
    {"type": 23, "children": []}
  ]},
  "reports": [
    {"text": "Illegal Family", "module": "FABGEN3", "path": "db/fabgen3/fabgen3", "line": 57}
  ],
  "log": [
    "Reading CRAM",
    "5 µs",
    "caf\u00e9"
  ]
}
)";

class HostDieJsonTest : public ::testing::Test {
 protected:
  void SetUp() override { MSG_INTERNAL_ERROR::clear_reports(); }
};

TEST_F(HostDieJsonTest, SmallDieGivesTheExpectedText) {
  ASMDB_ARCH_GROUP_DUMB orphan(T(7), 1, false, -1, BT(17));
  DIE_PTR die = build_small_die(&orphan);
  DIRT_PTR tree = build_small_tree();
  EXPECT_EQ(fabgen_die_to_json(*die, tree.get(), REPORTS, LOG), EXPECTED);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_EQ(fabgen_die_summary(*die, 1),
            "Die: 4 arch groups (1 local; STD 1, CALC 1, DUMB 1, STLMAP 0, CERBERUS 1), 1 block description, "
            "4 defaults, 2 bits set, 10 entries still unset, 1 internal-error report.\n");
}

TEST_F(HostDieJsonTest, SameDieSameBytesAndValidJson) {
  ASMDB_ARCH_GROUP_DUMB orphan(T(7), 1, false, -1, BT(17));
  DIE_PTR first = build_small_die(&orphan);
  DIE_PTR second = build_small_die(&orphan);
  DIRT_PTR tree = build_small_tree();
  const std::string a = fabgen_die_to_json(*first, tree.get(), REPORTS, LOG);
  EXPECT_EQ(a, fabgen_die_to_json(*first, tree.get(), REPORTS, LOG));
  EXPECT_EQ(a, fabgen_die_to_json(*second, tree.get(), REPORTS, LOG));
  const nlohmann::json j = nlohmann::json::parse(a);
  EXPECT_EQ(j["groups"].size(), 4u);
  EXPECT_EQ(j["log"][2], "caf\xc3\xa9");
  EXPECT_EQ(j["dirt"]["children"][1]["string"], "LAB\t\"x\"");
  // An empty die and no tree are still a complete document.
  DIE_PTR empty(NEW_OBJ(ASMDB_DIE, 0u, false, 2u, 0u, 0u));
  const nlohmann::json e = nlohmann::json::parse(fabgen_die_to_json(*empty, nullptr, {}, {}));
  EXPECT_TRUE(e["dirt"].is_null());
  EXPECT_TRUE(e["groups"].empty());
}

TEST_F(HostDieJsonTest, MillionEntriesDumpWhole) {
  DIE_PTR die(NEW_OBJ(ASMDB_DIE, 0u, false, 2u, 0u, 0u));
  ASMDB_ENCODED_MUX mux(100);
  for (int g = 0; g < 500; ++g) {
    auto* group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(g), 20u, 1u, -1, BT(17));
    group->add_mux(&mux, 0);
    for (unsigned i = 0; i < 20; ++i)
      for (unsigned b = 0; b < 100; b += 2) group->set_mux_bit_value(static_cast<int>(1000000 + g * 2000 + i), b, i, 0);
    die->add_arch_group(group);
  }
  const std::string text = fabgen_die_to_json(*die, nullptr, {}, {});
  EXPECT_GT(text.size(), 5000000u);
  EXPECT_NE(fabgen_die_summary(*die, 0).find("500000 bits set, 500000 entries still unset"), std::string::npos);
}

}  // namespace
