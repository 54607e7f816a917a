// The device description's element items and place-level block hierarchy: an element's
// boolean items (5: composite), the element description of a gid, the parent of a gid, the
// hierarchy's absence, their faults, and the die information's answer for an unknown gid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev_export.h"
#include "fabgen_device.h"

namespace {

// Loads small device descriptions from JSON text and checks what the loader leaves in
// FABGEN_DEVICE: element items through basic_info, gid lookups through die_info, and gid parents
// through the place information reached from die_info. The tests build their text by adding a tail
// to HEAD, with or without ELEMENTS, and load it into a fresh device, so no result carries over
// between loads. Good loads are checked for content, bad ones for the exact error text and for a
// device without the element or hierarchy.
DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

// Leaves the JSON object open after a comma, so the appended text has to supply another member and
// the closing brace.
const std::string HEAD = "{\"family\": 28, \"device\": 1, ";
// Gives item 5 in three states: true in 163, absent in 602, false in 625, which also has no
// instances. It ends without a comma or brace so that a test can close the object or add a
// hierarchy.
const std::string ELEMENTS =
    "\"elements\": {\"163\": {\"bool\": {\"5\": true}, \"instances\": [{\"gid\": 100, \"x\": 1, \"y\": 2, "
    "\"int\": {\"10\": 7}}]}, \"602\": {\"instances\": [{\"gid\": 10, \"x\": 1, \"y\": 2}, {\"gid\": 11, \"x\": 1, "
    "\"y\": 3}]}, \"625\": {\"bool\": {\"5\": false}, \"instances\": []}}";

TEST(HostPlaceHierarchy, ElementItemsAndParents) {
  FABGEN_DEVICE device;
  std::string error;
  // Parent 4000000000 is no listed instance and exceeds a signed 32-bit range, yet the load must
  // succeed.
  ASSERT_TRUE(fabgen_load_device_text(HEAD + ELEMENTS + ", \"hierarchy\": {\"10\": 100, \"100\": 4000000000}}",
                                      "dev.json", device, error))
      << error;
  const DEV_ELEMENT_DESC* io = device.basic_info.get_element_by_enum(element(163));
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(io->get_element_enum(), element(163));
  EXPECT_TRUE(io->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE));
  const DEV_ELEMENT_DESC* oct = device.basic_info.get_element_by_enum(element(625));
  ASSERT_NE(oct, nullptr);
  // get_bool_data answers false both for a false item and for an absent one; only
  // is_valid_bool_enum tells 625 from 602.
  EXPECT_TRUE(oct->is_valid_bool_enum(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE));
  EXPECT_FALSE(oct->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE));
  const DEV_ELEMENT_DESC* site = device.basic_info.get_element_by_enum(element(602));
  ASSERT_NE(site, nullptr);
  EXPECT_FALSE(site->is_valid_bool_enum(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE));
  EXPECT_FALSE(site->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE));

  // The element description of a gid is its element's; none for an unknown gid.
  EXPECT_EQ(device.die_info.get_element_desc_of_gid(100), io);
  EXPECT_EQ(device.die_info.get_element_desc_of_gid(11), site);
  EXPECT_EQ(device.die_info.get_element_desc_of_gid(12), nullptr);
  EXPECT_EQ(device.die_info.get_element_desc_of_gid(DEV_ILLEGAL_GLOBAL_ID), nullptr);

  const DJEV_DIE_INFO* djev = device.die_info.get_djev_die_info();
  ASSERT_NE(djev, nullptr);
  ASSERT_NE(djev->get_place_info(), nullptr);
  const DJEV_PLACE_BLOCK_HIERARCHY_INFO* hierarchy = djev->get_place_info()->get_hierarchy_info();
  ASSERT_NE(hierarchy, nullptr);
  EXPECT_EQ(hierarchy->get_parent(10), 100);
  // Gid 11 is a listed instance but no key of the hierarchy, so it has no parent.
  EXPECT_EQ(hierarchy->get_parent(11), -1);
  EXPECT_EQ(hierarchy->get_parent(DEV_ILLEGAL_GLOBAL_ID), -1);

  // An unknown gid has no integer item, and the caller's value is left alone.
  int value = 42;
  EXPECT_FALSE(device.die_info.get_int_data(12, static_cast<DEV_DIE_INFO_INT_ENUM>(10), &value));
  EXPECT_FALSE(device.die_info.get_int_data(DEV_ILLEGAL_GLOBAL_ID, static_cast<DEV_DIE_INFO_INT_ENUM>(10), &value));
  EXPECT_EQ(value, 42);
  EXPECT_TRUE(device.die_info.get_int_data(100, static_cast<DEV_DIE_INFO_INT_ENUM>(10), &value));
  EXPECT_EQ(value, 7);
}

TEST(HostPlaceHierarchy, NoHierarchyWithoutTheKey) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_text(HEAD + ELEMENTS + "}", "dev.json", device, error)) << error;
  ASSERT_NE(device.die_info.get_djev_die_info(), nullptr);
  // The place information is there even without the key; only the hierarchy pointer is null.
  EXPECT_EQ(device.die_info.get_djev_die_info()->get_place_info()->get_hierarchy_info(), nullptr);
  // An empty object is a hierarchy without parents.
  FABGEN_DEVICE empty;
  ASSERT_TRUE(fabgen_load_device_text(HEAD + ELEMENTS + ", \"hierarchy\": {}}", "dev.json", empty, error)) << error;
  const DJEV_PLACE_BLOCK_HIERARCHY_INFO* hierarchy =
      empty.die_info.get_djev_die_info()->get_place_info()->get_hierarchy_info();
  ASSERT_NE(hierarchy, nullptr);
  EXPECT_EQ(hierarchy->get_parent(10), -1);
}

TEST(HostPlaceHierarchy, Faults) {
  struct CASE {
    std::string text;
    std::string error;
  };
  // Keys are compared as numbers, so "10" and "010" collide. The largest parent accepted is
  // 4294967294, one below the illegal gid.
  const std::vector<CASE> cases = {
      {HEAD + "\"hierarchy\": []}", "dev.json: /hierarchy: expected an object"},
      {HEAD + "\"hierarchy\": {\"x\": 1}}", "dev.json: /hierarchy/x: expected a decimal number as the key"},
      {HEAD + "\"hierarchy\": {\"10\": -1}}", "dev.json: /hierarchy/10: expected an unsigned integer"},
      {HEAD + "\"hierarchy\": {\"10\": 4294967295}}",
       "dev.json: /hierarchy/10: expected an unsigned integer below 4294967295 (the illegal gid)"},
      {HEAD + "\"hierarchy\": {\"10\": 1, \"010\": 2}}",
       "dev.json: /hierarchy/010: expected a number not listed before (also listed as \"10\")"},
      {HEAD + "\"elements\": {\"163\": {\"bool\": {\"5\": 1}, \"instances\": []}}}",
       "dev.json: /elements/163/bool/5: expected true or false"},
      {HEAD + "\"elements\": {\"163\": {\"bool\": [], \"instances\": []}}}",
       "dev.json: /elements/163/bool: expected an object"},
  };
  for (const CASE& c : cases) {
    FABGEN_DEVICE device;
    std::string error;
    EXPECT_FALSE(fabgen_load_device_text(c.text, "dev.json", device, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // In the two "bool" cases the fault lies inside element 163 itself, so a partly read element
    // must not remain.
    EXPECT_EQ(device.basic_info.get_element_by_enum(element(163)), nullptr) << c.text;
    // In the "010" case the entry for "10" was good, yet no hierarchy may remain from it.
    EXPECT_EQ(device.die_info.get_djev_die_info()->get_place_info()->get_hierarchy_info(), nullptr) << c.text;
  }
}

}  // namespace
