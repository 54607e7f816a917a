// The stand-in host's device: the JSON device description (a good one, and a table of bad
// ones that must each name file, JSON path and what was expected, and build nothing), and
// the die information's lookups.
#include <gtest/gtest.h>

#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "wys_export.h"

namespace {

// The numbers are the keys under "elements" in the descriptions, so what a text lists under "227"
// is found again by looking up LAB, and "50", "260" and "262" match PLL, MEAB and MAC in the same
// way. Changing one here without the JSON texts makes the lookups miss.
const DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
const DEV_ELEMENT_ENUM LAB = static_cast<DEV_ELEMENT_ENUM>(227);
const DEV_ELEMENT_ENUM MEAB = static_cast<DEV_ELEMENT_ENUM>(260);
const DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);

// The process-wide tables a load sets; each test leaves them at their defaults.
void reset_process_tables() {
  // Four separate stores are cleared here: configuration switches, base devices, labline counts
  // and port tables. Another process-wide store filled by a load needs its own reset in this
  // function, or its values leak from one test into the next.
  cfg_clear_all();
  DEV_PART_MANAGER::clear_base_devices();
  fabgen_reset_num_associated_lablines();
  WYS_INFO::clear();
}

// The reset runs on both sides of each test on purpose. SetUp removes what an earlier test without
// this fixture left behind, since a plain TEST below loads a device too, and TearDown keeps these
// tests from leaking into later ones that do not use the fixture.
class HostDevice : public testing::Test {
 protected:
  void SetUp() override { reset_process_tables(); }
  void TearDown() override { reset_process_tables(); }
};

// Reads the node value by value, with get_length() as the number of integers, so one comparison
// covers both the count and the values. It is meant for nodes described with "ints".
std::vector<unsigned> ints_of(const ASMDB_DIRT* node) {
  std::vector<unsigned> out;
  for (unsigned i = 0; i < node->get_length(); ++i) out.push_back(node->get_int_data(i));
  return out;
}

// Loads one good description from disk and then asks for its values part by part, each time next
// to a neighbour that is not there, so that both the stored value and the answer for "absent" are
// pinned down. ASSERT guards the load and the pointers that are used afterwards; the plain checks
// use EXPECT so that one wrong value does not hide the others.
TEST_F(HostDevice, LoadsTheSmallDevice) {
  FABGEN_DEVICE device;
  // Starts with text in it so that the check for "" below proves that a successful load clears the
  // message and does not merely leave it alone.
  std::string error = "stale";
  ASSERT_TRUE(fabgen_load_device_file(FABGEN_TEST_DATA_DIR "/devices/host_small.json", device, error)) << error;
  EXPECT_EQ(error, "");

  const DEV_BASIC_INFO& basic = device.basic_info;
  EXPECT_EQ(basic.get_internal_family_view()->get_internal_family_enum(), 12);
  EXPECT_EQ(basic.get_device_enum(), 112);
  EXPECT_EQ(basic.get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS), 96);
  // Item 11 is present and item 10 is not. Reading item 10 still answers 0, so the value alone
  // cannot tell an absent item from a stored 0; a caller that cares has to ask is_valid_int_enum()
  // first.
  EXPECT_TRUE(basic.is_valid_int_enum(static_cast<DEV_BASIC_INFO_INT_ENUM>(11)));
  EXPECT_FALSE(basic.is_valid_int_enum(static_cast<DEV_BASIC_INFO_INT_ENUM>(10)));
  EXPECT_EQ(basic.get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(10)), 0);
  // A listed item whose value is false: valid, yet reading as false. The two checks together
  // separate "stored as false" from "not stored".
  EXPECT_TRUE(basic.is_valid_bool_enum(DEV_BASIC_INFO_BOOL_LAB_ONLY));
  EXPECT_FALSE(basic.get_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY));
  ASSERT_NE(basic.get_location_by_enum(DEV_LOCATION_X), nullptr);
  EXPECT_EQ(basic.get_location_by_enum(DEV_LOCATION_X)->get_int_data(DEV_LOCATION_DESC_INT_EXTENT), 40);
  EXPECT_EQ(basic.get_location_by_enum(DEV_LOCATION_Z)->get_int_data(DEV_LOCATION_DESC_INT_EXTENT), 4);
  EXPECT_EQ(basic.get_location_by_enum(static_cast<DEV_LOCATION_ENUM>(17)), nullptr);

  // Elements: described exactly when listed, even with no instance.
  const DEV_ELEMENT_DESC* lab = basic.get_element_by_enum(LAB);
  // LAB has instances and MAC is listed with none, yet both have a description; 261 is not listed
  // and gives null. The two descriptions must be non-null here because they are passed to the die
  // lookups below.
  ASSERT_NE(lab, nullptr);
  ASSERT_NE(basic.get_element_by_enum(MAC), nullptr);
  EXPECT_EQ(basic.get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(261)), nullptr);
  const DEV_DIE_INFO& die = device.die_info;
  EXPECT_EQ(die.get_num_instances(lab), 2u);
  EXPECT_EQ(die.get_num_instances(basic.get_element_by_enum(MAC)), 0u);
  EXPECT_EQ(die.get_gid_of_instance(lab, 1), 1001u);
  // LAB has two instances, so the valid indices are 0 and 1, and index 2 is the first one past the
  // end. It yields the illegal gid, while the opposite lookup, from gid to index, reports an
  // unknown gid as -1.
  EXPECT_EQ(die.get_gid_of_instance(lab, 2), DEV_ILLEGAL_GLOBAL_ID);
  EXPECT_EQ(die.get_instance_index_of_gid(1001), 1);
  EXPECT_EQ(die.get_instance_index_of_gid(4242), -1);
  EXPECT_EQ(die.get_kind_of_gid(1000, 0), 390);
  EXPECT_EQ(die.get_kind_of_gid(900, 0), 31);
  EXPECT_EQ(die.get_kind_of_gid(1001, 0), -1);
  // The -7 is a marker that no lookup here returns. The first call must overwrite it with 3; it is
  // then put back so that the failing call for gid 1001 can be seen to leave the output untouched.
  // Without the second assignment, v would still hold 3 from the first call.
  int v = -7;
  EXPECT_TRUE(die.get_int_data(900, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &v));
  EXPECT_EQ(v, 3);
  v = -7;
  EXPECT_FALSE(die.get_int_data(1001, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &v));
  EXPECT_EQ(v, -7);
  bool b = false;
  EXPECT_TRUE(die.get_bool_data(900, DEV_DIE_INFO_BOOL_IS_CORNER_PLL, &b));
  EXPECT_TRUE(b);
  DEV_LOCATION loc;
  ASSERT_TRUE(die.get_location_of_gid(900, loc));
  EXPECT_EQ(loc[DEV_LOCATION_X], 0);
  EXPECT_EQ(loc[DEV_LOCATION_Y], 5);
  // LAB 1000 and MEAB 1100 share (1, 1, 0): the lookup is per element.
  loc[DEV_LOCATION_X] = 1;
  // loc still holds the place of gid 900, so all three coordinates are set again before it is
  // reused. The PLL at (0, 5) must then not be found at (1, 1, 0), and a null element description
  // gives the illegal gid as well.
  loc[DEV_LOCATION_Y] = 1;
  loc[DEV_LOCATION_Z] = 0;
  EXPECT_EQ(die.get_gid_at_location(loc, lab), 1000u);
  EXPECT_EQ(die.get_gid_at_location(loc, basic.get_element_by_enum(MEAB)), 1100u);
  EXPECT_EQ(die.get_gid_at_location(loc, basic.get_element_by_enum(PLL)), DEV_ILLEGAL_GLOBAL_ID);
  EXPECT_EQ(die.get_gid_at_location(loc, nullptr), DEV_ILLEGAL_GLOBAL_ID);

  // Pads: position is the id; int item 0 is the gid.
  const DEV_PAD_INFO& pads = device.pad_info;
  ASSERT_EQ(pads.get_number_of_pads(), 2u);
  // Gid 5000 is the pad at position 0 and 5001 the one at position 1, so the id returned for 5001
  // is 1. Asking for the id of an unknown gid gives the illegal gid, not -1 as for die instances.
  const DEV_PAD* pad = pads.get_pad_by_global_id(5000);
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pads.get_pad_id_by_global_id(5001), 1u);
  EXPECT_EQ(pads.get_pad_id_by_global_id(1), DEV_ILLEGAL_GLOBAL_ID);
  EXPECT_EQ(pad->get_int_data(DEV_PAD_INT_GID), 5000);
  EXPECT_EQ(pad->get_int_data(DEV_PAD_INT_IO_BANK_ID), 2);
  EXPECT_TRUE(pad->get_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(3)));
  EXPECT_FALSE(pad->is_valid_bool_enum(static_cast<DEV_PAD_BOOL_DATA_ENUM>(4)));
  EXPECT_EQ(pad->get_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(7)), "A0");
  // An absent string item reads as an empty string, as an absent int item of the basic information
  // reads as 0.
  EXPECT_EQ(pad->get_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(1)), "");
  ASSERT_TRUE(pads.is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES));
  EXPECT_EQ(pads.get_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES),
            (std::vector<std::string>{"1A", "1B", "2A"}));

  // Information tree.
  ASSERT_NE(device.dirt, nullptr);
  EXPECT_EQ(device.dirt->get_type(), 0);
  std::vector<const ASMDB_DIRT*> children;
  device.dirt->get_children(children);
  ASSERT_EQ(children.size(), 2u);
  // get_child() picks the child by its type, 17 here, while children[0] goes by position in the
  // description.
  const ASMDB_DIRT* gids = children[0]->get_child(static_cast<ASMDB_DIRT_TYPE>(17));
  ASSERT_NE(gids, nullptr);
  // The last value, 4294967295, is the number that may not be used as a gid of an instance. In an
  // "ints" list of the tree it is an ordinary value and must come through unchanged as the largest
  // unsigned integer.
  EXPECT_EQ(ints_of(gids), (std::vector<unsigned>{1000, 1001, 4294967295u}));
  EXPECT_EQ(children[1]->get_type(), 32);
  EXPECT_EQ(children[1]->get_string_data(0), "BLOCK_LAB");

  // Process-wide parts.
  EXPECT_TRUE(cfg_is_on("fabgen3_dump_pll_loc", false));
  // Device 291 has a base device. Device 112, the one being loaded, has no entry, and the answer
  // for no entry is 0.
  EXPECT_EQ(DEV_PART_MANAGER().get_base_device_of(static_cast<DEV_DEVICE_ENUM>(291)), 286);
  EXPECT_EQ(DEV_PART_MANAGER().get_base_device_of(static_cast<DEV_DEVICE_ENUM>(112)), 0);
  EXPECT_EQ(fabgen_get_num_associated_lablines("HIOR"), 40u);
  EXPECT_EQ(fabgen_get_num_associated_lablines("VIO"), 24u);
  EXPECT_EQ(fabgen_get_num_associated_lablines("HIOL"), 48u);  // default
}

TEST_F(HostDevice, ProcessTablesAreResetByTheNextLoad) {
  // Puts a value into three of the process-wide tables by hand. The description loaded next
  // mentions none of them, so finding the defaults afterwards shows that a successful load clears
  // the tables first and does not only overwrite the entries it names.
  cfg_set("left_over", true);
  DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(1), static_cast<DEV_DEVICE_ENUM>(2));
  fabgen_set_num_associated_lablines("LAB", 7);
  FABGEN_DEVICE device;
  std::string error;
  // The smallest description that loads: "family" and "device" are the two required keys, as the
  // table of bad descriptions below shows by leaving out each of them, and the remaining parts may
  // be absent.
  ASSERT_TRUE(fabgen_load_device_text("{\"family\": 48, \"device\": 432}", "min.json", device, error)) << error;
  EXPECT_FALSE(cfg_is_on("left_over", false));
  EXPECT_EQ(DEV_PART_MANAGER().get_base_device_of(static_cast<DEV_DEVICE_ENUM>(1)), 0);
  EXPECT_EQ(fabgen_get_num_associated_lablines("LAB"), 52u);
  // Without "dirt" the root is an empty inner node of type 0.
  ASSERT_NE(device.dirt, nullptr);
  EXPECT_EQ(device.dirt->get_type(), 0);
  EXPECT_EQ(device.dirt->get_length(), 0u);
  EXPECT_FALSE(device.pad_info.is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES));
}

// Wraps a fragment into an otherwise good description.
std::string with(const std::string& fragment) { return "{\"family\": 12, \"device\": 112, " + fragment + "}"; }

// Each row is loaded onto a fresh device and its message is compared whole, so a changed word or
// path shows up. In a path, "~" in a key is written "~0" and "/" is written "~1": the key a/b~c is
// reported as /config/a~1b~0c. Number keys are compared by value, so "7" and "07" collide, but the
// message quotes each as it was spelled.
TEST_F(HostDevice, BadDescriptionsNameFilePathAndExpectationAndBuildNothing) {
  struct CASE {
    std::string text;
    std::string error;
  } cases[] = {
      {"[]", "dev.json: /: expected an object"},
      {"{\"device\": 1}", "dev.json: /family: expected an integer (the key is missing)"},
      {"{\"family\": \"12\", \"device\": 1}", "dev.json: /family: expected an integer"},
      {"{\"family\": 12}", "dev.json: /device: expected an integer (the key is missing)"},
      {with("\"int\": {\"x\": 1}"), "dev.json: /int/x: expected a decimal number as the key"},
      {with("\"int\": {\"-8\": 1}"), "dev.json: /int/-8: expected a decimal number as the key"},
      {with("\"int\": {\"8\": 1.5}"), "dev.json: /int/8: expected an integer"},
      {with("\"int\": {\"8\": 3000000000}"), "dev.json: /int/8: expected an integer from -2147483648 to 2147483647"},
      {with("\"int\": {\"7\": 1, \"07\": 2}"),
       "dev.json: /int/07: expected a number not listed before (also listed as \"7\")"},
      {with("\"int\": []"), "dev.json: /int: expected an object"},
      {with("\"bool\": {\"58\": 1}"), "dev.json: /bool/58: expected true or false"},
      {with("\"locations\": {\"13\": {}}"),
       "dev.json: /locations/13/extent: expected a non-negative integer (the key is missing)"},
      {with("\"locations\": {\"13\": {\"extent\": -1}}"),
       "dev.json: /locations/13/extent: expected a non-negative integer"},
      {with("\"elements\": {\"227\": {}}"),
       "dev.json: /elements/227/instances: expected an array (the key is missing)"},
      {with("\"elements\": {\"227\": {\"instances\": {}}}"), "dev.json: /elements/227/instances: expected an array"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": \"1000\", \"x\": 0, \"y\": 0}]}}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": -5, \"x\": 0, \"y\": 0}]}}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 4294967295, \"x\": 0, \"y\": 0}]}}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer below 4294967295 (the illegal gid)"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"y\": 0}]}}"),
       "dev.json: /elements/227/instances/0/x: expected an integer (the key is missing)"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"int\": {\"0\": true}}]}}"),
       "dev.json: /elements/227/instances/0/int/0: expected an integer"},
      // The item maps of an instance: each fault named as in the description's own maps.
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"int\": {\"7\": 1, \"07\": "
            "2}}]}}"),
       "dev.json: /elements/227/instances/0/int/07: expected a number not listed before (also listed as \"7\")"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"int\": {\"x\": 1}}]}}"),
       "dev.json: /elements/227/instances/0/int/x: expected a decimal number as the key"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"bool\": {\"3\": 1}}]}}"),
       "dev.json: /elements/227/instances/0/bool/3: expected true or false"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"loc\": {\"14\": 2}}]}}"),
       "dev.json: /elements/227/instances/0/loc/14: expected a location number below 32 other than 13, 14 and 15 as "
       "the "
       "key"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"loc\": {\"17\": "
            "3000000000}}]}}"),
       "dev.json: /elements/227/instances/0/loc/17: expected an integer from -2147483648 to 2147483647"},
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0, \"int\": []}]}}"),
       "dev.json: /elements/227/instances/0/int: expected an object"},
      {with("\"elements\": {\"50\": {\"instances\": [{\"gid\": 1000, \"x\": 0, \"y\": 0}]},"
            " \"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0}, {\"gid\": 2, \"x\": 0, \"y\": 1},"
            " {\"gid\": 3, \"x\": 0, \"y\": 2}, {\"gid\": 1000, \"x\": 0, \"y\": 3}]}}"),
       "dev.json: /elements/227/instances/3/gid: duplicate gid 1000 (also at /elements/50/instances/0)"},
      {with("\"pads\": {}"), "dev.json: /pads: expected an array"},
      {with("\"pads\": [{\"bool\": {}}]"), "dev.json: /pads/0/gid: expected an unsigned integer (the key is missing)"},
      {with("\"pads\": [{\"gid\": 5000}, {\"gid\": 5000}]"),
       "dev.json: /pads/1/gid: duplicate pad gid 5000 (also at /pads/0)"},
      {with("\"pads\": [{\"gid\": 5000, \"string\": {\"7\": 5}}]"), "dev.json: /pads/0/string/7: expected a string"},
      {with("\"pads\": [{\"gid\": 5000, \"int\": {\"0\": 4}}]"),
       "dev.json: /pads/0/int/0: expected the pad's gid 5000 (item 0 is the gid)"},
      {with("\"iobank_names\": [\"1A\", 1]"), "dev.json: /iobank_names/1: expected a string"},
      {with("\"lablines\": {\"PLL\": 3}"),
       "dev.json: /lablines/PLL: expected one of LAB, MEAB, MAC, MRAM, HIOL, HIOR, VIO as the key"},
      {with("\"lablines\": {\"VIO\": -1}"), "dev.json: /lablines/VIO: expected an unsigned integer"},
      {with("\"base_devices\": {\"291\": \"286\"}"), "dev.json: /base_devices/291: expected a non-negative integer"},
      {with("\"config\": {\"a/b~c\": 1}"), "dev.json: /config/a~1b~0c: expected true or false"},
      {with("\"dirt\": {\"type\": 0, \"ints\": []}"),
       "dev.json: /dirt: expected an inner node (with \"children\" only) as the root of the information tree"},
      {with("\"dirt\": {\"children\": []}"),
       "dev.json: /dirt/type: expected a non-negative integer (the key is missing)"},
      {with("\"dirt\": {\"type\": 0, \"children\": [{\"children\": []}]}"),
       "dev.json: /dirt/children/0/type: expected a non-negative integer (the key is missing)"},
      {with("\"dirt\": {\"type\": 0, \"children\": [{\"type\": 3, \"children\": [], \"string\": \"x\"}]}"),
       "dev.json: /dirt/children/0: expected exactly one of \"children\", \"ints\" or \"string\""},
      {with("\"dirt\": {\"type\": 0, \"children\": [{\"type\": 3}]}"),
       "dev.json: /dirt/children/0: expected exactly one of \"children\", \"ints\" or \"string\""},
      {with("\"dirt\": {\"type\": 0, \"children\": [{\"type\": 17, \"ints\": [1, -1]}]}"),
       "dev.json: /dirt/children/0/ints/1: expected an unsigned integer"},
      // A fault deep in the tree, after elements, pads and earlier nodes were read.
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0}]}},"
            " \"pads\": [{\"gid\": 5000}], \"config\": {\"fabgen3_dump_pll_loc\": true},"
            " \"dirt\": {\"type\": 0, \"children\": [{\"type\": 23, \"children\": []},"
            " {\"type\": 40, \"children\": [{\"type\": 32, \"string\": 7}]}]}"),
       "dev.json: /dirt/children/1/children/0/string: expected a string"},
      {with("\"elements\": {\"227\": {\"instances\": []}, \"227\": {\"instances\": []}}"),
       "dev.json: /elements/227: expected each key once in an object"},
      // Duplicates inside arrays of objects, and in an object of many keys.
      {with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1, \"x\": 0, \"y\": 0},"
            " {\"gid\": 2, \"x\": 0, \"x\": 1, \"y\": 0}]}}"),
       "dev.json: /elements/227/instances/1/x: expected each key once in an object"},
      {with("\"config\": {\"a\": true, \"b\": true, \"c\": true, \"d\": true, \"e\": true, \"f\": true,"
            " \"g\": true, \"h\": true, \"i\": true, \"j\": true, \"k\": true, \"l\": true, \"m\": true,"
            " \"n\": true, \"o\": true, \"p\": true, \"q\": true, \"r\": true, \"s\": true, \"a/~\": true,"
            " \"t\": true, \"a/~\": false}"),
       "dev.json: /config/a~1~0: expected each key once in an object"},
      {with("\"wys_ports\": []"), "dev.json: /wys_ports: expected an object"},
      {with("\"wys_ports\": {\"ports\": {}}"),
       "dev.json: /wys_ports/ports: expected one of inputs, outputs, phys_inputs, phys_outputs as the key"},
      {with("\"wys_ports\": {\"inputs\": {\"x\": {}}}"),
       "dev.json: /wys_ports/inputs/x: expected a decimal number as the key"},
      {with("\"wys_ports\": {\"outputs\": {\"70\": {\"3\": 3}}}"),
       "dev.json: /wys_ports/outputs/70/3: expected a string"},
      {with("\"wys_ports\": {\"inputs\": {\"70\": {\"3\": \"A\", \"03\": \"B\"}}}"),
       "dev.json: /wys_ports/inputs/70/03: expected a number not listed before (also listed as \"3\")"},
      {with("\"wys_ports\": {\"phys_inputs\": {\"113\": {\"3027\": \"A\"}}}"),
       "dev.json: /wys_ports/phys_inputs/113/3027: expected an object"},
      {with("\"wys_ports\": {\"phys_outputs\": {\"113\": {\"4161\": {\"A\": true}}}}"),
       "dev.json: /wys_ports/phys_outputs/113/4161/A: expected an integer"},
  };
  for (const CASE& c : cases) {
    // Set again in every round. The marker must outlive the refused load, which shows that the
    // process tables are not reset until the whole description has been accepted; setting it each
    // time keeps one row that loses it from failing the rows after it as well.
    cfg_set("marker", true);
    // Must be taken before the device is made, because making the device adds the one node that
    // the last check of the loop allows for. Tree nodes staged before a fault, as in the row whose
    // fault lies deep in the tree, would push the count above that if they were not released.
    const std::size_t live = mem_get_live_count("FABGEN");
    FABGEN_DEVICE device;
    // Kept so that the pointer itself can be compared later. A length of 0 alone would also be
    // true if the refused load had swapped in another empty root.
    const ASMDB_DIRT_INNER* root = device.dirt;
    std::string error;
    EXPECT_FALSE(fabgen_load_device_text(c.text, "dev.json", device, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // Nothing of the description reached the device or the process tables.
    EXPECT_EQ(device.basic_info.get_device_enum(), 0) << c.text;
    EXPECT_EQ(device.basic_info.get_internal_family_view()->get_internal_family_enum(), 0) << c.text;
    // The rows with instances use mostly element 227 and gid 1, so these two lookups would find a
    // part that was built before the fault was met.
    EXPECT_EQ(device.basic_info.get_element_by_enum(LAB), nullptr) << c.text;
    EXPECT_EQ(device.die_info.get_instance_index_of_gid(1), -1) << c.text;
    EXPECT_EQ(device.pad_info.get_number_of_pads(), 0u) << c.text;
    EXPECT_EQ(device.dirt, root) << c.text;
    EXPECT_EQ(device.dirt->get_length(), 0u) << c.text;
    EXPECT_TRUE(cfg_is_on("marker", false)) << c.text;
    // One row turns this switch on in its "config" before its fault in the tree, so the switch
    // must still be off after the refusal.
    EXPECT_FALSE(cfg_is_on("fabgen3_dump_pll_loc", false)) << c.text;
    EXPECT_EQ(mem_get_live_count("FABGEN"), live + 1) << c.text;  // only the device's own root
  }
}

// The port tables of "wys_ports", and a later device without them empties them.
TEST_F(HostDevice, PortTablesComeFromTheDescriptionAndGoWithTheNextLoad) {
  // 70 and 113 are the outer keys in the text below. For "inputs" and "outputs" the path is cell,
  // port number, then the name as a string; for the two "phys_" tables it is atom, port number,
  // name, then an integer index.
  const CDB_WYSIWYG_TYPE cell = static_cast<CDB_WYSIWYG_TYPE>(70);
  const CDB_ATOM_TYPE atom = static_cast<CDB_ATOM_TYPE>(113);
  auto in = [](int p) { return static_cast<DB_INPUT_PORT_TYPE>(p); };
  auto out = [](int p) { return static_cast<DB_OUTPUT_PORT_TYPE>(p); };
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_text(
      with("\"wys_ports\": {\"inputs\": {\"70\": {\"3\": \"DATAA\"}}, \"outputs\": {\"70\": {\"0\": "
           "\"COMBOUT\"}}, \"phys_inputs\": {\"113\": {\"3027\": {\"BUF_IN0\": 4}}}, \"phys_outputs\": "
           "{\"113\": {\"4161\": {\"BUF_OUT\": -7}}}}"),
      "ports.json", device, error))
      << error;
  // Asserted first because the next line reads through the pointer. The two misses after it vary
  // one part of the key at a time, another port of the same cell and the same port of another
  // cell, and both give null.
  ASSERT_NE(WYS_INFO::get_input_port(cell, in(3)), nullptr);
  EXPECT_STREQ(WYS_INFO::get_input_port(cell, in(3))->name, "DATAA");
  EXPECT_EQ(WYS_INFO::get_input_port(cell, in(4)), nullptr);
  EXPECT_EQ(WYS_INFO::get_input_port(static_cast<CDB_WYSIWYG_TYPE>(71), in(3)), nullptr);
  EXPECT_STREQ(WYS_INFO::get_output_port_map_value(cell, out(0)).name, "COMBOUT");
  // This lookup returns an entry, not a pointer to one, so a missing output port shows as a null
  // name.
  EXPECT_EQ(WYS_INFO::get_output_port_map_value(cell, out(3)).name, nullptr);
  EXPECT_EQ(WYS_INFO::get_phys_input_literal_index(atom, in(3027), "BUF_IN0"), 4);
  EXPECT_EQ(WYS_INFO::get_phys_input_literal_index(atom, in(3032), "BUF_IN0"), -1);
  // "BUF_IN" is only the beginning of the stored name "BUF_IN0" and must not match: names are
  // compared whole. The stored index -7 comes back as it is, while -1 is the answer for no entry,
  // so an index stored as -1 could not be told from a missing one.
  EXPECT_EQ(WYS_INFO::get_phys_input_literal_index(atom, in(3027), "BUF_IN"), -1);
  EXPECT_EQ(WYS_INFO::get_phys_output_literal_index(atom, out(4161), "BUF_OUT"), -7);
  EXPECT_EQ(WYS_INFO::get_phys_output_literal_index(atom, out(4161), "BUF_IN0"), -1);

  FABGEN_DEVICE next;
  // A second device object is used, yet the ports loaded with the first one disappear, since these
  // tables belong to the process and not to a device. The empty "int" object is there because
  // with() puts a comma before its fragment, and an empty fragment would leave that comma
  // dangling.
  ASSERT_TRUE(fabgen_load_device_text(with("\"int\": {}"), "next.json", next, error)) << error;
  EXPECT_EQ(WYS_INFO::get_input_port(cell, in(3)), nullptr);
  EXPECT_EQ(WYS_INFO::get_output_port_map_value(cell, out(0)).name, nullptr);
  EXPECT_EQ(WYS_INFO::get_phys_input_literal_index(atom, in(3027), "BUF_IN0"), -1);
  EXPECT_EQ(WYS_INFO::get_phys_output_literal_index(atom, out(4161), "BUF_OUT"), -1);
}

// An element the device does not describe has no gid anywhere.
TEST(HostDieInfo, NoGidForANullElementDescription) {
  FABGEN_DEVICE device;
  std::string error;
  // The instance has gid 0 and sits at (0, 0, 0), where a default DEV_LOCATION points. The first
  // lookup must therefore find 0 as a real gid, and the null description must answer with the
  // illegal gid at the same place; an answer of 0 there would look like a hit.
  ASSERT_TRUE(fabgen_load_device_text(
      with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 0, \"x\": 0, \"y\": 0}]}}"), "d.json", device, error))
      << error;
  DEV_LOCATION at;
  EXPECT_EQ(device.die_info.get_gid_at_location(at, device.basic_info.get_element_by_enum(LAB)), 0u);
  EXPECT_EQ(device.basic_info.get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(0)), nullptr);
  EXPECT_EQ(device.die_info.get_gid_at_location(at, nullptr), DEV_ILLEGAL_GLOBAL_ID);
}

TEST_F(HostDevice, SyntaxErrorsAndMissingFiles) {
  FABGEN_DEVICE device;
  std::string error;
  EXPECT_FALSE(fabgen_load_device_text("{\"family\": 12,\n \"device\": }", "dev.json", device, error));
  EXPECT_EQ(error.rfind("dev.json: parse error at line 2, column ", 0), 0u) << error;
  EXPECT_FALSE(fabgen_load_device_file("no_such_dir/dev.json", device, error));
  EXPECT_EQ(error, "no_such_dir/dev.json: cannot open the file");
  EXPECT_EQ(device.basic_info.get_device_enum(), 0);
}

// Loads three descriptions onto the same device. Gids are compared with those the device already
// holds as well as within one description, and the message then says "already on the device"
// because there is no JSON path to point to. The instance gid 1000 is refused although it now
// comes under element 260 and not 227, so gids are unique across elements.
TEST_F(HostDevice, GidsAlreadyOnTheDeviceAreRefused) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(
      fabgen_load_device_text(with("\"elements\": {\"227\": {\"instances\": [{\"gid\": 1000, \"x\": 1, \"y\": 1}]}}, "
                                   "\"pads\": [{\"gid\": 5000}]"),
                              "a.json", device, error))
      << error;
  EXPECT_FALSE(
      fabgen_load_device_text(with("\"elements\": {\"260\": {\"instances\": [{\"gid\": 1000, \"x\": 1, \"y\": 1}]}}"),
                              "b.json", device, error));
  EXPECT_EQ(error, "b.json: /elements/260/instances/0/gid: duplicate gid 1000 (already on the device)");
  EXPECT_FALSE(fabgen_load_device_text(with("\"pads\": [{\"gid\": 5000}]"), "c.json", device, error));
  EXPECT_EQ(error, "c.json: /pads/0/gid: duplicate pad gid 5000 (already on the device)");
  // The refused description listed element 260, so a null lookup shows that not even the element
  // was added; the pad count likewise stays at the one pad of the first load.
  EXPECT_EQ(device.basic_info.get_element_by_enum(MEAB), nullptr);
  EXPECT_EQ(device.pad_info.get_number_of_pads(), 1u);
}

// ---------------------------------------------------------------- die information

TEST(HostDieInfo, PlacesBeyondSixteenBitsStayApart) {
  DEV_BASIC_INFO basic;
  const DEV_ELEMENT_DESC* lab = basic.add_element(LAB);
  EXPECT_EQ(basic.add_element(LAB), lab);  // idempotent
  DEV_STANDIN_DIE_INFO die;
  using INST = DEV_STANDIN_DIE_INFO::INSTANCE;
  // 65537 is 65536 + 1, so its low sixteen bits are 1, the x of the next two instances. A lookup
  // that kept only sixteen bits of a coordinate would confuse gid 1 with gid 2.
  ASSERT_TRUE(die.add_instance(LAB, INST{1, 65537, 0, 0, {}, {}}));
  ASSERT_TRUE(die.add_instance(LAB, INST{2, 1, 0, 0, {}, {}}));   // same low sixteen bits
  ASSERT_TRUE(die.add_instance(LAB, INST{3, 1, 0, 0, {}, {}}));   // same place: the first answers
  // Both refused instances name a free place, (9, 9, 9), so the gid alone is the reason for the
  // refusal, and neither adds to the count of 3.
  EXPECT_FALSE(die.add_instance(LAB, INST{2, 9, 9, 9, {}, {}}));  // gid taken
  EXPECT_FALSE(die.add_instance(LAB, INST{DEV_ILLEGAL_GLOBAL_ID, 9, 9, 9, {}, {}}));
  EXPECT_EQ(die.get_num_instances(lab), 3u);
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = 1;
  // Only x has been set; y and z keep their default of 0. Gids 2 and 3 both lie here and the one
  // added first is returned, while gid 3 stays in the instance list and is read from it by index
  // below.
  EXPECT_EQ(die.get_gid_at_location(loc, lab), 2u);
  loc[DEV_LOCATION_X] = 65537;
  EXPECT_EQ(die.get_gid_at_location(loc, lab), 1u);
  // 131073 is 2 * 65536 + 1, which again has 1 in its low sixteen bits, but no instance lies
  // there, so nothing may be found.
  loc[DEV_LOCATION_X] = 131073;
  EXPECT_EQ(die.get_gid_at_location(loc, lab), DEV_ILLEGAL_GLOBAL_ID);
  // Element numbers that share their low sixteen bits do not mix either.
  const DEV_ELEMENT_DESC* other = basic.add_element(static_cast<DEV_ELEMENT_ENUM>(227 + 65536));
  // 227 + 65536 is 65763, whose low sixteen bits are 227. LAB has gid 2 at this x, so mixing up
  // the two element numbers would return 2 here.
  loc[DEV_LOCATION_X] = 1;
  EXPECT_EQ(die.get_gid_at_location(loc, other), DEV_ILLEGAL_GLOBAL_ID);
  const std::vector<INST>* instances = die.get_instances(LAB);
  ASSERT_NE(instances, nullptr);
  EXPECT_EQ((*instances)[2].gid, 3u);
  // An element without instances gives null and not an empty list, so a caller has to check the
  // pointer before going through it.
  EXPECT_EQ(die.get_instances(MAC), nullptr);
}

// Each kind keeps its own state. Loading or releasing one leaves the other alone, a load set to
// fail returns false and leaves its kind unloaded, and once the failure is switched off the same
// kind loads normally.
TEST(HostDieInfo, LoadAndReleaseKinds) {
  DEV_STANDIN_DIE_INFO die;
  EXPECT_TRUE(die.load_data(DEV_DIE_INFO_TYPE_PLACE));
  EXPECT_TRUE(die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
  EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  die.set_load_fails(DEV_DIE_INFO_TYPE_ROUTE, true);
  EXPECT_FALSE(die.load_data(DEV_DIE_INFO_TYPE_ROUTE));
  EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  die.set_load_fails(DEV_DIE_INFO_TYPE_ROUTE, false);
  EXPECT_TRUE(die.load_data(DEV_DIE_INFO_TYPE_ROUTE));
  die.release_data(DEV_DIE_INFO_TYPE_PLACE);
  EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
  EXPECT_TRUE(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
}

TEST(HostPads, RefusesATakenGid) {
  DEV_PAD_INFO pads;
  DEV_PAD* a = new DEV_PAD;
  // The gid is set before the pad is handed over, because add_pad() compares it with those of the
  // pads already there.
  a->set_global_id(7);
  DEV_PAD* b = new DEV_PAD;
  b->set_global_id(7);
  EXPECT_TRUE(pads.add_pad(a));
  // From here on b must not be used, since the refused pad is gone. The test deletes neither pad
  // itself, and a stays reachable as pad 0.
  EXPECT_FALSE(pads.add_pad(b));  // deleted by the pad information
  EXPECT_FALSE(pads.add_pad(nullptr));
  EXPECT_EQ(pads.get_number_of_pads(), 1u);
  EXPECT_EQ(pads.get_pad(0), a);
  // Position 1 would have been the refused pad's; it is past the end and gives null, as does a gid
  // that no pad has.
  EXPECT_EQ(pads.get_pad(1), nullptr);
  EXPECT_EQ(pads.get_pad_by_global_id(8), nullptr);
}

}  // namespace
