// The device description's two readers: the one-pass reader takes the usual form straight
// from the text and leaves everything else to the checked reader. Whatever the one-pass
// reader takes, the checked reader must take too, staging the same values; every fault goes
// to the checked reader, so its messages stay what they are.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fabgen_device_staging.h"
#include "fabgen_unified_base_export.h"

namespace {

void describe_dirt(const ASMDB_DIRT* node, std::ostringstream& out) {
  out << '(' << node->get_type();
  if (node->get_inner() != nullptr) {
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    for (const ASMDB_DIRT* c : children) describe_dirt(c, out);
  } else if (node->get_integer() != nullptr) {
    out << " ints";
    for (unsigned v : node->get_integer()->get_values()) out << ' ' << v;
  } else {
    out << " string \"" << node->get_string_data(0) << '"';
  }
  out << ')';
}

template <class LIST>
void describe_items(const char* what, const LIST& items, std::ostringstream& out) {
  out << ' ' << what << '{';
  for (const auto& kv : items) out << kv.first << '=' << kv.second << ';';
  out << '}';
}

// Everything a reader staged, as text.
std::string describe(const FABGEN_STAGED_DEVICE& s) {
  std::ostringstream out;
  out << "family " << s.family << " device " << s.device;
  describe_items("int", s.ints, out);
  describe_items("bool", s.bools, out);
  describe_items("extents", s.extents, out);
  for (const auto& e : s.elements) {
    out << "\nelement " << e.first << ':';
    for (const auto& i : e.second) {
      out << "\n  gid " << i.gid << " at " << i.x << ',' << i.y << ',' << i.z;
      describe_items("int", i.ints, out);
      describe_items("bool", i.bools, out);
      describe_items("loc", i.coords, out);
    }
  }
  for (const FABGEN_STAGED_PAD& p : s.pads) {
    out << "\npad " << p.gid;
    describe_items("bool", p.bools, out);
    describe_items("int", p.ints, out);
    describe_items("string", p.strings, out);
  }
  out << "\niobank_names " << s.has_iobank_names;
  for (const std::string& n : s.iobank_names) out << " \"" << n << '"';
  describe_items("lablines", s.lablines, out);
  describe_items("base_devices", s.base_devices, out);
  describe_items("config", s.config, out);
  out << "\ndirt ";
  if (s.dirt)
    describe_dirt(s.dirt.get(), out);
  else
    out << "none";
  return out.str();
}

struct OUTCOME {
  bool fast = false;     // the one-pass reader took it
  bool checked = false;  // the checked reader took it
  std::string fast_staged, checked_staged, error;
};

OUTCOME read_both(const std::string& text, const FABGEN_DEVICE& device) {
  OUTCOME o;
  {
    FABGEN_STAGED_DEVICE staged;
    o.fast = fabgen_stage_device_fast(text, device, staged);
    if (o.fast) o.fast_staged = describe(staged);
  }
  FABGEN_STAGED_DEVICE staged;
  std::string copy = text;
  o.checked = fabgen_stage_device_checked(copy, "dev.json", device, staged, o.error);
  if (o.checked) o.checked_staged = describe(staged);
  return o;
}

// A description of every part, with the forms a writer may choose: keys in any order,
// unknown keys with values of every kind, escapes, UTF-8, blanks of every kind, gids out of
// order, the extreme numbers.
const char* const EVERY_PART =
    "{\"device\":-0,\"family\":48,\"int\":{\"7\":4,\"8\":-2147483648,\"11\":2147483647},\"bool\":{\"58\":false},\r\n"
    "\"locations\":{\"13\":{\"extent\":20,\"note\":[1,{\"a\":null}]},\"15\":{\"extent\":0}},\n"
    "\"elements\":{\"227\":{\"note\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\",\"instances\":[\t"
    "{\"y\":1,\"x\":30,\"gid\":4000001,\"int\":{\"0\":390,\"5\":-7},\"bool\":{\"2\":true},\"loc\":{\"17\":3}},"
    "{\"gid\":4000000,\"x\":-1,\"y\":2,\"z\":5,\"why\":{\"k\":[true,false,null,\"\\\"\"]}}]},"
    "\"260\":{\"instances\":[]}},\n"
    "\"pads\":[{\"gid\":7,\"string\":{\"5\":\"IO\\\\PAD\\/\\n\\t\\\"x\\\"\",\"7\":\"\"},\"int\":{\"0\":7,\"4\":2}},"
    "{\"int\":{\"4\":1},\"gid\":4294967294,\"bool\":{\"3\":true,\"70\":false}},{\"gid\":6}],\n"
    "\"iobank_names\":[\"1A\",\"\xC3\xA9\"],\"lablines\":{\"VIO\":4294967295,\"LAB\":0},\"base_devices\":{\"291\":286},"
    "\"config\":{\"a/b~c\":true,\"x\":false},\n"
    "\"dirt\":{\"type\":0,\"children\":[{\"type\":23,\"children\":[{\"type\":17,\"ints\":[1,4294967295]}]},"
    "{\"string\":\"LAB\",\"type\":32},{\"type\":5,\"children\":[]}],\"note\":1},\n"
    "\"comment\":\"unknown keys are ignored\",\"more\":[[],{},0,-3]}  \n";

TEST(HostDeviceReaders, EveryPartOfADescriptionStagesTheSameThroughEitherReader) {
  FABGEN_DEVICE device;
  const OUTCOME o = read_both(EVERY_PART, device);
  ASSERT_TRUE(o.checked) << o.error;
  ASSERT_TRUE(o.fast);
  EXPECT_EQ(o.fast_staged, o.checked_staged);
  // The order of the description is kept, gids out of order included.
  EXPECT_NE(o.fast_staged.find("gid 4000001 at 30,1,0 int{0=390;5=-7;} bool{2=1;} loc{17=3;}\n  gid 4000000 at -1,2,5"),
            std::string::npos)
      << o.fast_staged;
  EXPECT_NE(o.fast_staged.find("string{5=IO\\PAD/\n\t\"x\";7=;}"), std::string::npos) << o.fast_staged;
}

TEST(HostDeviceReaders, TheBundledExamplesTakeTheOnePassReader) {
  for (const char* name : {"veska", "nixor", "bromix", "sorvik", "molta"}) {
    std::ifstream in(std::string(FABGEN_EXAMPLES_DIR) + "/" + name + "_small.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    FABGEN_DEVICE device;
    const OUTCOME o = read_both(text.str(), device);
    ASSERT_TRUE(o.checked) << name << ": " << o.error;
    EXPECT_TRUE(o.fast) << name;
    EXPECT_EQ(o.fast_staged, o.checked_staged) << name;
  }
}

// Good descriptions of forms the one-pass reader leaves alone: the checked reader takes them.
TEST(HostDeviceReaders, UnusualFormsGoToTheCheckedReader) {
  const std::string head = "{\"family\": 12, \"device\": 112, ";
  const std::string instance = "\"elements\": {\"227\": {\"instances\": [";
  const char* const cases[] = {
      "\"comment\": \"\\u00e9\"}",                   // a \u escape
      "\"comment\": 1.5}",                           // a fraction
      "\"comment\": 1e3}",                           // an exponent
      "\"comment\": 12345678901234567890}",          // 20 digits
      "\"dirt\": {\"children\": [], \"type\": 0}}",  // children before the type
      "\"comment\": DEEP}",                          // 70 levels of arrays
      "\"comment\": \"x\"}\n",                       // and a NUL after the document
  };
  for (const char* tail : cases) {
    std::string text = head + tail;
    const std::size_t deep = text.find("DEEP");
    if (deep != std::string::npos) text.replace(deep, 4, std::string(70, '[') + std::string(70, ']'));
    if (text.back() == '\n') text += '\0';  // which the parser takes as the end of its input
    FABGEN_DEVICE device;
    const OUTCOME o = read_both(text, device);
    EXPECT_FALSE(o.fast) << text;
    EXPECT_TRUE(o.checked) << text << ": " << o.error;
    std::string error;
    EXPECT_TRUE(fabgen_load_device_text(text, "dev.json", device, error)) << error;
  }
  // Instances read the checked way stage what the one-pass reader would.
  FABGEN_DEVICE device;
  const OUTCOME a = read_both(head + instance + "{\"gid\": 1, \"x\": 2, \"y\": 3, \"int\": {\"0\": 4}}]}}}", device);
  const OUTCOME b =
      read_both(head + instance + "{\"gid\": 1, \"x\": 2, \"y\": 3, \"int\": {\"0\": 4}}]}}, \"n\": 0.5}", device);
  ASSERT_TRUE(a.fast && b.checked && !b.fast);
  EXPECT_EQ(a.fast_staged, b.checked_staged);
}

// Faults in the instances, which the one-pass reader now reads: each goes to the checked
// reader, named as before, and nothing is built.
TEST(HostDeviceReaders, FaultsInInstancesKeepTheirMessages) {
  auto with_instances = [](const std::string& instances) {
    return "{\"family\": 12, \"device\": 112, \"elements\": {\"50\": {\"instances\": [{\"gid\": 9, \"x\": 0, \"y\": "
           "0}]},"
           " \"227\": {\"instances\": [" +
           instances + "]}}}";
  };
  struct CASE {
    std::string text;
    std::string error;
  } cases[] = {
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0}, {\"gid\": 2, \"x\"").substr(0, 140),
       "dev.json: parse error at line 1, column 141: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0,}"),
       "dev.json: parse error at line 1, column 143: syntax error while parsing object key - unexpected '}'; "
       "expected string literal"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 00}"),
       "dev.json: parse error at line 1, column 142: syntax error while parsing object - unexpected number literal; "
       "expected '}'"},
      {with_instances("{\"gid\": 18446744073709551616, \"x\": 0, \"y\": 0}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer"},
      {with_instances("{\"gid\": 4294967296, \"x\": 0, \"y\": 0}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer below 4294967295 (the illegal gid)"},
      {with_instances("{\"gid\": -0, \"x\": 0, \"y\": 0}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer"},
      {with_instances("{\"gid\": 1, \"x\": 2147483648, \"y\": 0}"),
       "dev.json: /elements/227/instances/0/x: expected an integer from -2147483648 to 2147483647"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": -2147483649}"),
       "dev.json: /elements/227/instances/0/y: expected an integer from -2147483648 to 2147483647"},
      {with_instances("{\"gid\": 1, \"x\": 1.0, \"y\": 0}"),
       "dev.json: /elements/227/instances/0/x: expected an integer"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": null}"),
       "dev.json: /elements/227/instances/0/y: expected an integer"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0, \"z\": \"1\"}"),
       "dev.json: /elements/227/instances/0/z: expected an integer"},
      {with_instances("{\"gid\": 1, \"x\": 0}"),
       "dev.json: /elements/227/instances/0/y: expected an integer (the key is missing)"},
      {with_instances("{\"x\": 0, \"y\": 0}"),
       "dev.json: /elements/227/instances/0/gid: expected an unsigned integer (the key is missing)"},
      {with_instances("7"), "dev.json: /elements/227/instances/0: expected an object"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0, \"loc\": {\"32\": 1}}"),
       "dev.json: /elements/227/instances/0/loc/32: expected a location number below 32 other than 13, 14 and 15 as "
       "the key"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0, \"bool\": {\"2\": true, \"2\": false}}"),
       "dev.json: /elements/227/instances/0/bool/2: expected each key once in an object"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0, \"g\\u0069d\": 2}"),
       "dev.json: /elements/227/instances/0/gid: expected each key once in an object"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0, \"note\": {\"a\\/b\": 1, \"a/b\": 2}}"),
       "dev.json: /elements/227/instances/0/note/a~1b: expected each key once in an object"},
      {with_instances("{\"gid\": 1, \"x\": 0, \"y\": 0, \"note\": 1, \"note\": 1}"),
       "dev.json: /elements/227/instances/0/note: expected each key once in an object"},
      // Gids out of order: the duplicate is still named with both places.
      {with_instances("{\"gid\": 8, \"x\": 0, \"y\": 0}, {\"gid\": 3, \"x\": 0, \"y\": 1}, {\"gid\": 8, \"x\": 0, "
                      "\"y\": 2}"),
       "dev.json: /elements/227/instances/2/gid: duplicate gid 8 (also at /elements/227/instances/0)"},
      {with_instances("{\"gid\": 10, \"x\": 0, \"y\": 0}, {\"gid\": 9, \"x\": 0, \"y\": 1}"),
       "dev.json: /elements/227/instances/1/gid: duplicate gid 9 (also at /elements/50/instances/0)"},
      {"{\"family\": 12, \"device\": 112, \"pads\": [{\"gid\": 5}, {\"gid\": 2}, {\"gid\": 5}]}",
       "dev.json: /pads/2/gid: duplicate pad gid 5 (also at /pads/0)"},
      {"{\"family\": 12, \"device\": 112, \"pads\": [{\"int\": {\"0\": 4}, \"gid\": 5}]}",
       "dev.json: /pads/0/int/0: expected the pad's gid 5 (item 0 is the gid)"},
      {"{\"family\": 12, \"device\": 112, \"config\": {\"a\\/b\": true, \"a/b\": false}}",
       "dev.json: /config/a~1b: expected each key once in an object"},
      {"{\"family\": 12, \"device\": 112, \"dirt\": {\"type\": 0, \"children\": [{\"type\": 1, \"ints\": [],"
       " \"ints\": []}]}}",
       "dev.json: /dirt/children/0/ints: expected each key once in an object"},
      {"{\"family\": 12, \"device\": 112} {}",
       "dev.json: parse error at line 1, column 31: syntax error while parsing value - unexpected '{'; expected end "
       "of input"},
  };
  for (const CASE& c : cases) {
    const std::size_t live = mem_get_live_count("FABGEN");
    {
      FABGEN_DEVICE device;
      std::string error;
      EXPECT_FALSE(fabgen_load_device_text(c.text, "dev.json", device, error)) << c.text;
      EXPECT_EQ(error, c.error) << c.text;
      EXPECT_EQ(device.basic_info.get_device_enum(), 0) << c.text;
      EXPECT_EQ(device.die_info.get_instance_index_of_gid(9), -1) << c.text;
      EXPECT_EQ(device.pad_info.get_number_of_pads(), 0u) << c.text;
      EXPECT_EQ(device.dirt->get_length(), 0u) << c.text;
    }
    EXPECT_EQ(mem_get_live_count("FABGEN"), live) << c.text;
  }
}

// Every small change of a good description, good or bad: whatever the one-pass reader takes,
// the checked reader takes too, staging the same values, and a refusal leaves no node behind.
TEST(HostDeviceReaders, NoChangedDescriptionIsTakenByTheOnePassReaderAlone) {
  const std::string good = EVERY_PART;
  const char bytes[] = {'"', '{', '}', ']', ',', ':', '0', '9', '-', '.', '\\', 'u', ' ', '\x01', '\x80', '\xED'};
  FABGEN_DEVICE device;
  std::size_t taken = 0, total = 0;
  auto check = [&](const std::string& text) {
    const std::size_t live = mem_get_live_count("FABGEN");
    ++total;
    {
      FABGEN_STAGED_DEVICE staged;
      if (!fabgen_stage_device_fast(text, device, staged)) {
        staged = FABGEN_STAGED_DEVICE();
        EXPECT_EQ(mem_get_live_count("FABGEN"), live) << text;
        return;
      }
    }
    ++taken;
    const OUTCOME o = read_both(text, device);
    EXPECT_EQ(mem_get_live_count("FABGEN"), live) << text;
    EXPECT_TRUE(o.checked) << text << "\n" << o.error;
    EXPECT_EQ(o.fast_staged, o.checked_staged) << text;
  };
  for (std::size_t at = 0; at <= good.size(); ++at) {
    check(good.substr(0, at));
    if (at == good.size()) break;
    std::string cut = good;
    cut.erase(at, 1);
    check(cut);
    // Each place gets a few of the bytes, in turn (every byte reaches some hundred places).
    for (std::size_t k = 0; k < 4; ++k) {
      const char b = bytes[(4 * at + k) % sizeof(bytes)];
      std::string changed = good;
      changed[at] = b;
      check(changed);
      changed = good;
      changed.insert(at, 1, b);
      check(changed);
    }
  }
  // Changes that make a good description that the one-pass reader reads are many.
  EXPECT_GT(taken, 500u) << "of " << total;
}

TEST(HostDieInfo, AListOfInstancesIsTakenWholeOrAddedOneByOne) {
  using INST = DEV_STANDIN_DIE_INFO::INSTANCE;
  const DEV_ELEMENT_ENUM LAB = static_cast<DEV_ELEMENT_ENUM>(227);
  const DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);
  DEV_BASIC_INFO basic;
  const DEV_ELEMENT_DESC* lab = basic.add_element(LAB);
  const DEV_ELEMENT_DESC* mac = basic.add_element(MAC);
  DEV_STANDIN_DIE_INFO die;
  ASSERT_TRUE(die.add_instance(MAC, INST{7, 0, 0, 0, {}, {}}));
  // A list for a new element: a gid taken or illegal is dropped and the rest close up.
  die.add_instances(
      LAB, {INST{1, 1, 1, 0, {{0, 390}}, {}}, INST{7, 2, 1, 0, {}, {}}, INST{DEV_ILLEGAL_GLOBAL_ID, 3, 1, 0, {}, {}},
            INST{2, 1, 1, 0, {}, {}}, INST{3, 4, 1, 0, {}, {}}});
  EXPECT_EQ(die.get_num_instances(lab), 3u);
  EXPECT_EQ(die.get_gid_of_instance(lab, 1), 2u);
  EXPECT_EQ(die.get_instance_index_of_gid(3), 2);
  EXPECT_EQ(die.get_kind_of_gid(1, 0), 390);
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = 1;
  loc[DEV_LOCATION_Y] = 1;
  EXPECT_EQ(die.get_gid_at_location(loc, lab), 1u);  // the first at a place answers
  loc[DEV_LOCATION_X] = 4;
  EXPECT_EQ(die.get_gid_at_location(loc, lab), 3u);
  // A list for an element with instances goes after them.
  die.add_instances(MAC, {INST{8, 0, 1, 0, {}, {}}, INST{1, 0, 2, 0, {}, {}}});
  EXPECT_EQ(die.get_num_instances(mac), 2u);
  EXPECT_EQ(die.get_instance_index_of_gid(8), 1);
  EXPECT_EQ(die.get_instance_index_of_gid(1), 0);  // still the LAB's
  // An empty list, or one of taken gids only, keeps no list for the element.
  const DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
  die.add_instances(PLL, {});
  EXPECT_EQ(die.get_instances(PLL), nullptr);
  die.add_instances(PLL, {INST{8, 0, 0, 0, {}, {}}});
  EXPECT_EQ(die.get_instances(PLL), nullptr);
}

}  // namespace
