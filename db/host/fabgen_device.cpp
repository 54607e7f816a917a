// Loads a device description (JSON, docs/host.md) into the stand-in host's device.
// Everything is checked first, into staging data; the device and the process-wide tables
// are only touched once the whole description is known to be good, so a fault leaves
// nothing half-built. Every fault names the file, the JSON path and what was expected.
#include "fabgen_device.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cfg_export.h"
#include "fabgen_device_staging.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "wys_export.h"

namespace {

using JSON = nlohmann::ordered_json;

const char* const MODULE = "FABGEN";
const char* const PATH = "db/host/fabgen_device";
const unsigned MAX_DIRT_DEPTH = 1000;
const char* const LABLINE_KINDS[] = {"LAB", "MEAB", "MAC", "MRAM", "HIOL", "HIOR", "VIO"};

struct LOAD_ERROR {
  std::string path;
  std::string what;
};

[[noreturn]] void fail(const std::string& path, const std::string& what) { throw LOAD_ERROR{path, what}; }

// JSON pointer escaping of one key.
std::string child(const std::string& path, const std::string& key) {
  std::string out = path;
  out += '/';
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string child(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

std::string shown(const std::string& path) { return path.empty() ? "/" : path; }

// A fault's text on one line: a key may hold any character, a line break among them.
std::string one_line(const std::string& text) {
  std::string out;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7F) {
      static const char HEX[] = "0123456789abcdef";
      out += "\\u00";
      out += HEX[u >> 4];
      out += HEX[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

void expect_object(const JSON& v, const std::string& path) {
  if (!v.is_object()) fail(path, "expected an object");
}

void expect_array(const JSON& v, const std::string& path) {
  if (!v.is_array()) fail(path, "expected an array");
}

int get_int(const JSON& v, const std::string& path) {
  if (!v.is_number_integer()) fail(path, "expected an integer");
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
      fail(path, "expected an integer from -2147483648 to 2147483647");
    return static_cast<int>(v.get<std::uint64_t>());
  }
  std::int64_t i = v.get<std::int64_t>();
  if (i < INT_MIN || i > INT_MAX) fail(path, "expected an integer from -2147483648 to 2147483647");
  return static_cast<int>(i);
}

int get_non_negative(const JSON& v, const std::string& path) {
  if (!v.is_number_unsigned()) fail(path, "expected a non-negative integer");
  if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
    fail(path, "expected a non-negative integer up to 2147483647");
  return static_cast<int>(v.get<std::uint64_t>());
}

unsigned get_unsigned(const JSON& v, const std::string& path) {
  if (!v.is_number_unsigned()) fail(path, "expected an unsigned integer");
  if (v.get<std::uint64_t>() > 0xFFFFFFFFull) fail(path, "expected an unsigned integer up to 4294967295");
  return static_cast<unsigned>(v.get<std::uint64_t>());
}

unsigned get_gid(const JSON& v, const std::string& path) {
  if (!v.is_number_unsigned()) fail(path, "expected an unsigned integer");
  if (v.get<std::uint64_t>() >= DEV_ILLEGAL_GLOBAL_ID)
    fail(path, "expected an unsigned integer below 4294967295 (the illegal gid)");
  return static_cast<unsigned>(v.get<std::uint64_t>());
}

bool get_bool(const JSON& v, const std::string& path) {
  if (!v.is_boolean()) fail(path, "expected true or false");
  return v.get<bool>();
}

const JSON& require(const JSON& object, const char* key, const std::string& path, const char* expected) {
  auto it = object.find(key);
  if (it == object.end()) fail(child(path, key), std::string("expected ") + expected + " (the key is missing)");
  return *it;
}

// A key that numbers an item, an element, a location or a device: decimal digits only.
// (The rule the one-pass reader takes keys by; a long key of digits is refused before it is
// read, as its number would overflow.)
int item_number(const std::string& key, const std::string& path) {
  int v = 0;
  if (!fabgen_item_key(key, v)) fail(child(path, key), "expected a decimal number as the key");
  return v;
}

// Two keys that name the same number ("7" and "07") would silently drop one of them.
void check_unique(std::unordered_map<int, std::string>& seen, int number, const std::string& key,
                  const std::string& path) {
  auto it = seen.emplace(number, key);
  if (!it.second)
    fail(child(path, key), "expected a number not listed before (also listed as \"" + it.first->second + "\")");
}

template <class VALUE>
std::vector<std::pair<int, VALUE>> read_item_map(const JSON& v, const std::string& path,
                                                 VALUE (*get)(const JSON&, const std::string&)) {
  expect_object(v, path);
  std::vector<std::pair<int, VALUE>> out;
  std::unordered_map<int, std::string> seen;
  for (auto it = v.begin(); it != v.end(); ++it) {
    int item = item_number(it.key(), path);
    check_unique(seen, item, it.key(), path);
    out.emplace_back(item, get(it.value(), child(path, it.key())));
  }
  return out;
}

std::string get_string(const JSON& v, const std::string& path) {
  if (!v.is_string()) fail(path, "expected a string");
  return v.get<std::string>();
}

// ---------------------------------------------------------------- the checked reader

// Instance values read without spelling out paths (a large die has tens of thousands of
// instances); false where the checked reader would fail.
bool plain_int(const JSON& v, int& out) {
  if (!v.is_number_integer()) return false;
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(v.get<std::uint64_t>());
    return true;
  }
  const std::int64_t i = v.get<std::int64_t>();
  if (i < INT_MIN || i > INT_MAX) return false;
  out = static_cast<int>(i);
  return true;
}

bool plain_bool(const JSON& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

// An item map of an instance read the same way: an object whose keys are decimal numbers,
// each number once, with values GET takes (for a location, numbers below 32 other than x, y
// and z); false for anything else.
template <class VALUE>
bool read_plain_item_map(const JSON& v, std::map<int, VALUE>& out, bool (*get)(const JSON&, VALUE&), bool location) {
  if (!v.is_object()) return false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    int item = 0;
    if (!fabgen_item_key(it.key(), item)) return false;
    if (location && (item == DEV_LOCATION_X || item == DEV_LOCATION_Y || item == DEV_LOCATION_Z ||
                     item >= static_cast<int>(DEV_LOCATION::NUM_COORDINATES)))
      return false;
    VALUE value;
    if (!get(it.value(), value)) return false;
    if (!out.emplace(item, value).second) return false;  // the number listed twice ("7" and "07")
  }
  return true;
}

// An instance of the common form, read without spelling out paths: an object with a good
// gid, x and y, maybe z, and good item maps. False for anything else, which read_elements
// then reads the checked way, naming the fault.
bool read_plain_instance(const JSON& inst, DEV_STANDIN_DIE_INFO::INSTANCE& s) {
  if (!inst.is_object()) return false;
  const auto gid = inst.find("gid");
  const auto x = inst.find("x");
  const auto y = inst.find("y");
  const auto z = inst.find("z");
  if (gid == inst.end() || x == inst.end() || y == inst.end()) return false;
  if (!gid->is_number_unsigned() || gid->get<std::uint64_t>() >= DEV_ILLEGAL_GLOBAL_ID) return false;
  s.gid = static_cast<unsigned>(gid->get<std::uint64_t>());
  s.z = 0;
  if (!plain_int(*x, s.x) || !plain_int(*y, s.y) || (z != inst.end() && !plain_int(*z, s.z))) return false;
  const auto ints = inst.find("int");
  const auto bools = inst.find("bool");
  const auto loc = inst.find("loc");
  return (ints == inst.end() || read_plain_item_map<int>(*ints, s.ints, plain_int, false)) &&
         (bools == inst.end() || read_plain_item_map<bool>(*bools, s.bools, plain_bool, false)) &&
         (loc == inst.end() || read_plain_item_map<int>(*loc, s.coords, plain_int, true));
}

void read_elements(const JSON& v, const std::string& path, const FABGEN_DEVICE& device, FABGEN_STAGED_DEVICE& out) {
  expect_object(v, path);
  std::unordered_map<int, std::string> seen;
  // gid -> its instance: the element's key and the index (the path is spelled out for a fault).
  std::unordered_map<unsigned, std::pair<const std::string*, std::size_t>> gids;
  auto instance_path = [&path](const std::string& key, std::size_t i) {
    return child(child(child(path, key), "instances"), i);
  };
  for (auto e = v.begin(); e != v.end(); ++e) {
    const int element = item_number(e.key(), path);
    check_unique(seen, element, e.key(), path);
    const std::string epath = child(path, e.key());
    expect_object(e.value(), epath);
    if (e.value().contains("bool"))
      for (auto& kv : read_item_map<bool>(e.value()["bool"], child(epath, "bool"), get_bool))
        out.element_bools.push_back({element, kv.first, kv.second});
    const std::string ipath = child(epath, "instances");
    const JSON& instances = require(e.value(), "instances", epath, "an array");
    expect_array(instances, ipath);
    std::vector<DEV_STANDIN_DIE_INFO::INSTANCE> staged;
    staged.reserve(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
      const JSON& inst = instances[i];
      DEV_STANDIN_DIE_INFO::INSTANCE s;
      if (!read_plain_instance(inst, s)) {
        const std::string path_i = child(ipath, i);
        expect_object(inst, path_i);
        s = DEV_STANDIN_DIE_INFO::INSTANCE();
        s.gid = get_gid(require(inst, "gid", path_i, "an unsigned integer"), child(path_i, "gid"));
        s.x = get_int(require(inst, "x", path_i, "an integer"), child(path_i, "x"));
        s.y = get_int(require(inst, "y", path_i, "an integer"), child(path_i, "y"));
        s.z = inst.contains("z") ? get_int(inst["z"], child(path_i, "z")) : 0;
        if (inst.contains("int"))
          for (auto& kv : read_item_map<int>(inst["int"], child(path_i, "int"), get_int)) s.ints[kv.first] = kv.second;
        if (inst.contains("bool"))
          for (auto& kv : read_item_map<bool>(inst["bool"], child(path_i, "bool"), get_bool))
            s.bools[kv.first] = kv.second;
        if (inst.contains("loc")) {
          const std::string lpath = child(path_i, "loc");
          for (auto& kv : read_item_map<int>(inst["loc"], lpath, get_int)) {
            // x, y and z have keys of their own; a location holds 32 coordinates.
            if (kv.first == DEV_LOCATION_X || kv.first == DEV_LOCATION_Y || kv.first == DEV_LOCATION_Z ||
                kv.first >= DEV_LOCATION::NUM_COORDINATES)
              fail(child(lpath, std::to_string(kv.first)),
                   "expected a location number below 32 other than 13, 14 and 15 as the key");
            s.coords[kv.first] = kv.second;
          }
        }
      }
      auto taken = gids.emplace(s.gid, std::make_pair(&e.key(), i));
      if (!taken.second)
        fail(child(instance_path(e.key(), i), "gid"),
             "duplicate gid " + std::to_string(s.gid) + " (also at " +
                 instance_path(*taken.first->second.first, taken.first->second.second) + ")");
      if (device.die_info.get_instance_index_of_gid(s.gid) >= 0)
        fail(child(instance_path(e.key(), i), "gid"),
             "duplicate gid " + std::to_string(s.gid) + " (already on the device)");
      staged.push_back(std::move(s));
    }
    out.elements.emplace_back(element, std::move(staged));
  }
}

void read_pads(const JSON& v, const std::string& path, const FABGEN_DEVICE& device, FABGEN_STAGED_DEVICE& out) {
  expect_array(v, path);
  std::unordered_map<unsigned, std::string> gids;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string ppath = child(path, i);
    const JSON& pad = v[i];
    expect_object(pad, ppath);
    FABGEN_STAGED_PAD s;
    s.gid = get_gid(require(pad, "gid", ppath, "an unsigned integer"), child(ppath, "gid"));
    auto taken = gids.emplace(s.gid, ppath);
    if (!taken.second)
      fail(child(ppath, "gid"),
           "duplicate pad gid " + std::to_string(s.gid) + " (also at " + taken.first->second + ")");
    if (device.pad_info.get_pad_by_global_id(s.gid) != nullptr)
      fail(child(ppath, "gid"), "duplicate pad gid " + std::to_string(s.gid) + " (already on the device)");
    if (pad.contains("bool")) s.bools = read_item_map<bool>(pad["bool"], child(ppath, "bool"), get_bool);
    if (pad.contains("int")) s.ints = read_item_map<int>(pad["int"], child(ppath, "int"), get_int);
    if (pad.contains("string"))
      s.strings = read_item_map<std::string>(pad["string"], child(ppath, "string"), get_string);
    // Integer item 0 of a pad is its gid.
    for (auto& kv : s.ints)
      if (kv.first == DEV_PAD_INT_GID && kv.second != static_cast<int>(s.gid))
        fail(child(child(ppath, "int"), "0"),
             "expected the pad's gid " + std::to_string(s.gid) + " (item 0 is the gid)");
    out.pads.push_back(std::move(s));
  }
}

void read_dirt_children(const JSON& node, const std::string& path, ASMDB_DIRT_INNER* parent, unsigned depth);

// One node; the caller has already made sure it is an object with a type.
ASMDB_DIRT* make_dirt_node(const JSON& node, const std::string& path, unsigned depth) {
  expect_object(node, path);
  if (depth > MAX_DIRT_DEPTH) fail(path, "expected at most " + std::to_string(MAX_DIRT_DEPTH) + " levels of nodes");
  const ASMDB_DIRT_TYPE type = static_cast<ASMDB_DIRT_TYPE>(
      get_non_negative(require(node, "type", path, "a non-negative integer"), child(path, "type")));
  const int kinds =
      (node.contains("children") ? 1 : 0) + (node.contains("ints") ? 1 : 0) + (node.contains("string") ? 1 : 0);
  if (kinds != 1) fail(path, "expected exactly one of \"children\", \"ints\" or \"string\"");
  if (node.contains("string")) {
    std::string text = get_string(node["string"], child(path, "string"));
    return MEM_NEW(MODULE, PATH, ASMDB_DIRT_STRING, type, text);
  }
  if (node.contains("ints")) {
    const std::string ipath = child(path, "ints");
    const JSON& ints = node["ints"];
    expect_array(ints, ipath);
    std::vector<unsigned> values;
    for (std::size_t i = 0; i < ints.size(); ++i) values.push_back(get_unsigned(ints[i], child(ipath, i)));
    ASMDB_DIRT_INTEGER* leaf = MEM_NEW(MODULE, PATH, ASMDB_DIRT_INTEGER, type);
    leaf->get_values() = std::move(values);
    return leaf;
  }
  std::unique_ptr<ASMDB_DIRT_INNER, FABGEN_DIRT_DELETER> inner(MEM_NEW(MODULE, PATH, ASMDB_DIRT_INNER, type));
  read_dirt_children(node, path, inner.get(), depth);
  return inner.release();
}

void read_dirt_children(const JSON& node, const std::string& path, ASMDB_DIRT_INNER* parent, unsigned depth) {
  const std::string cpath = child(path, "children");
  const JSON& children = node["children"];
  expect_array(children, cpath);
  for (std::size_t i = 0; i < children.size(); ++i)
    parent->add_child(make_dirt_node(children[i], child(cpath, i), depth + 1));  // the parent owns it at once
}

// "wys_ports": { "inputs": { TYPE: { PORT: NAME } }, "outputs": ..., "phys_inputs":
// { ATOM: { PORT: { NAME: INDEX } } }, "phys_outputs": ... }, every part optional.
void read_wys_ports(const JSON& v, const std::string& path, FABGEN_STAGED_DEVICE& out) {
  expect_object(v, path);
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& part = it.key();
    const std::string ppath = child(path, part);
    const bool names = part == "inputs" || part == "outputs";
    if (!names && part != "phys_inputs" && part != "phys_outputs")
      fail(ppath, "expected one of inputs, outputs, phys_inputs, phys_outputs as the key");
    expect_object(it.value(), ppath);
    std::unordered_map<int, std::string> seen_types;
    for (auto t = it.value().begin(); t != it.value().end(); ++t) {
      const int type = item_number(t.key(), ppath);
      check_unique(seen_types, type, t.key(), ppath);
      const std::string tpath = child(ppath, t.key());
      expect_object(t.value(), tpath);
      std::unordered_map<int, std::string> seen_ports;
      for (auto p = t.value().begin(); p != t.value().end(); ++p) {
        const int port = item_number(p.key(), tpath);
        check_unique(seen_ports, port, p.key(), tpath);
        const std::string portpath = child(tpath, p.key());
        if (names) {
          auto& list = part == "inputs" ? out.input_ports : out.output_ports;
          list.push_back({type, port, get_string(p.value(), portpath)});
          continue;
        }
        expect_object(p.value(), portpath);
        auto& list = part == "phys_inputs" ? out.phys_input_indices : out.phys_output_indices;
        for (auto n = p.value().begin(); n != p.value().end(); ++n)
          list.push_back({type, port, n.key(), get_int(n.value(), child(portpath, n.key()))});
      }
    }
  }
}

void read_device(const JSON& root, const FABGEN_DEVICE& device, FABGEN_STAGED_DEVICE& out) {
  const std::string top;
  expect_object(root, top);
  out.family = get_int(require(root, "family", top, "an integer"), "/family");
  out.device = get_int(require(root, "device", top, "an integer"), "/device");
  if (root.contains("int")) out.ints = read_item_map<int>(root["int"], "/int", get_int);
  if (root.contains("bool")) out.bools = read_item_map<bool>(root["bool"], "/bool", get_bool);
  if (root.contains("locations")) {
    const JSON& locations = root["locations"];
    expect_object(locations, "/locations");
    std::unordered_map<int, std::string> seen;
    for (auto it = locations.begin(); it != locations.end(); ++it) {
      const int location = item_number(it.key(), "/locations");
      check_unique(seen, location, it.key(), "/locations");
      const std::string lpath = child("/locations", it.key());
      expect_object(it.value(), lpath);
      const int extent =
          get_non_negative(require(it.value(), "extent", lpath, "a non-negative integer"), child(lpath, "extent"));
      out.extents.emplace_back(location, extent);
    }
  }
  if (root.contains("elements")) read_elements(root["elements"], "/elements", device, out);
  if (root.contains("pads")) read_pads(root["pads"], "/pads", device, out);
  if (root.contains("hierarchy")) {
    const JSON& hierarchy = root["hierarchy"];
    expect_object(hierarchy, "/hierarchy");
    out.has_hierarchy = true;
    std::unordered_map<int, std::string> seen;
    for (auto it = hierarchy.begin(); it != hierarchy.end(); ++it) {
      const int number = item_number(it.key(), "/hierarchy");
      check_unique(seen, number, it.key(), "/hierarchy");
      const unsigned gid = static_cast<unsigned>(number);
      out.hierarchy.emplace_back(gid, get_gid(it.value(), child("/hierarchy", it.key())));
    }
  }
  if (root.contains("iobank_names")) {
    const JSON& names = root["iobank_names"];
    expect_array(names, "/iobank_names");
    out.has_iobank_names = true;
    for (std::size_t i = 0; i < names.size(); ++i)
      out.iobank_names.push_back(get_string(names[i], child("/iobank_names", i)));
  }
  if (root.contains("lablines")) {
    const JSON& lablines = root["lablines"];
    expect_object(lablines, "/lablines");
    for (auto it = lablines.begin(); it != lablines.end(); ++it) {
      bool known = false;
      for (const char* kind : LABLINE_KINDS) known = known || it.key() == kind;
      if (!known)
        fail(child("/lablines", it.key()), "expected one of LAB, MEAB, MAC, MRAM, HIOL, HIOR, VIO as the key");
      out.lablines.emplace_back(it.key(), get_unsigned(it.value(), child("/lablines", it.key())));
    }
  }
  if (root.contains("base_devices"))
    out.base_devices = read_item_map<int>(root["base_devices"], "/base_devices", get_non_negative);
  if (root.contains("config")) {
    const JSON& config = root["config"];
    expect_object(config, "/config");
    for (auto it = config.begin(); it != config.end(); ++it)
      out.config.emplace_back(it.key(), get_bool(it.value(), child("/config", it.key())));
  }
  if (root.contains("wys_ports")) read_wys_ports(root["wys_ports"], "/wys_ports", out);
  if (root.contains("dirt")) {
    const JSON& dirt = root["dirt"];
    expect_object(dirt, "/dirt");
    if (!dirt.contains("children") || dirt.contains("ints") || dirt.contains("string"))
      fail("/dirt", "expected an inner node (with \"children\" only) as the root of the information tree");
    const ASMDB_DIRT_TYPE type = static_cast<ASMDB_DIRT_TYPE>(
        get_non_negative(require(dirt, "type", "/dirt", "a non-negative integer"), "/dirt/type"));
    out.dirt.reset(MEM_NEW(MODULE, PATH, ASMDB_DIRT_INNER, type));
    read_dirt_children(dirt, "/dirt", out.dirt.get(), 0);
  }
}

// Nothing here can fail: every value was checked by read_device.
void apply(FABGEN_STAGED_DEVICE& s, FABGEN_DEVICE& device) {
  DEV_BASIC_INFO& basic = device.basic_info;
  basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(s.family));
  basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(s.device));
  for (auto& kv : s.ints) basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(kv.first), kv.second);
  for (auto& kv : s.bools) basic.set_bool_data(static_cast<DEV_BASIC_INFO_BOOL_ENUM>(kv.first), kv.second);
  for (auto& kv : s.extents) basic.set_location_extent(static_cast<DEV_LOCATION_ENUM>(kv.first), kv.second);
  for (auto& e : s.elements) {
    const DEV_ELEMENT_ENUM element = static_cast<DEV_ELEMENT_ENUM>(e.first);
    basic.add_element(element);
    device.die_info.add_instances(element, std::move(e.second));
  }
  for (auto& b : s.element_bools)
    basic.set_element_bool_data(static_cast<DEV_ELEMENT_ENUM>(b.element),
                                static_cast<DEV_ELEMENT_DESC_BOOL_ENUM>(b.item), b.value);
  if (s.has_hierarchy) {
    DJEV_PLACE_BLOCK_HIERARCHY_INFO& hierarchy = device.die_info.djev_die_info().place_info().make_hierarchy_info();
    for (auto& kv : s.hierarchy) hierarchy.set_parent(kv.first, kv.second);
  }
  for (const FABGEN_STAGED_PAD& p : s.pads) {
    DEV_PAD* pad = new DEV_PAD;
    pad->set_global_id(p.gid);
    pad->set_int_data(DEV_PAD_INT_GID, static_cast<int>(p.gid));
    for (auto& kv : p.bools) pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(kv.first), kv.second);
    for (auto& kv : p.ints) pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(kv.first), kv.second);
    for (auto& kv : p.strings) pad->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(kv.first), kv.second);
    device.pad_info.add_pad(pad);
  }
  if (s.has_iobank_names) device.pad_info.set_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES, s.iobank_names);
  if (s.dirt) {
    mem_delete_object(device.dirt);
    device.dirt = s.dirt.release();
  }
  cfg_clear_all();
  for (auto& kv : s.config) cfg_set(kv.first.c_str(), kv.second);
  DEV_PART_MANAGER::clear_base_devices();
  for (auto& kv : s.base_devices)
    DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(kv.first), static_cast<DEV_DEVICE_ENUM>(kv.second));
  fabgen_reset_num_associated_lablines();
  for (auto& kv : s.lablines) fabgen_set_num_associated_lablines(kv.first.c_str(), kv.second);
  WYS_INFO::clear();
  for (auto& p : s.input_ports)
    WYS_INFO::set_input_port(static_cast<CDB_WYSIWYG_TYPE>(p.type), static_cast<DB_INPUT_PORT_TYPE>(p.port), p.name);
  for (auto& p : s.output_ports)
    WYS_INFO::set_output_port(static_cast<CDB_WYSIWYG_TYPE>(p.type), static_cast<DB_OUTPUT_PORT_TYPE>(p.port), p.name);
  for (auto& l : s.phys_input_indices)
    WYS_INFO::set_phys_input_literal_index(static_cast<CDB_ATOM_TYPE>(l.atom), static_cast<DB_INPUT_PORT_TYPE>(l.port),
                                           l.name, l.index);
  for (auto& l : s.phys_output_indices)
    WYS_INFO::set_phys_output_literal_index(static_cast<CDB_ATOM_TYPE>(l.atom),
                                            static_cast<DB_OUTPUT_PORT_TYPE>(l.port), l.name, l.index);
}

// Parses the text into a JSON value and finds keys that appear twice in one object (the
// parser would silently keep only one of them): one SAX pass that builds the value and
// keeps one frame per open container, building a path only for the duplicate it reports.
// (The parser's callback interface rescans a whole array after each of its objects, which
// is quadratic in the array's length. Its own value builder grows an object by copying its
// members, values and all, since the member's key is const: an object that holds large
// arrays, as "elements" does, was copied each time it grew. The builder here moves them.)
class PARSE_AND_WATCH_KEYS {
 public:
  using number_integer_t = JSON::number_integer_t;
  using number_unsigned_t = JSON::number_unsigned_t;
  using number_float_t = JSON::number_float_t;
  using string_t = JSON::string_t;
  using binary_t = JSON::binary_t;

  explicit PARSE_AND_WATCH_KEYS(JSON& root) : m_root(root) {}

  bool null() { return value() && put(JSON(nullptr)); }
  bool boolean(bool v) { return value() && put(JSON(v)); }
  bool number_integer(number_integer_t v) { return value() && put(JSON(v)); }
  bool number_unsigned(number_unsigned_t v) { return value() && put(JSON(v)); }
  bool number_float(number_float_t v, const string_t&) { return value() && put(JSON(v)); }
  bool string(string_t& v) { return value() && put(JSON(v)); }
  bool binary(binary_t& v) { return value() && put(JSON(std::move(v))); }
  bool start_object(std::size_t) { return open(false) && begin_container(false); }
  bool start_array(std::size_t) { return open(true) && begin_container(true); }
  bool end_object() { return close() && end_container(); }
  bool end_array() { return close() && end_container(); }
  bool key(string_t& key) {
    FRAME& f = m_frames[m_depth - 1];
    f.key = key;
    // The first duplicate is the one reported; a syntax error later still wins. (A duplicate
    // fails the load before the value is looked at: its member is simply added again.)
    if (!f.add_key(key) && m_error.empty()) m_error = child(path_of_frames(), key);
    m_members[m_containers.back().members].emplace_back(key, JSON());
    return true;
  }
  template <class EXCEPTION>
  bool parse_error(std::size_t, const std::string&, const EXCEPTION& e) {
    throw e;
  }

  const std::string& duplicate_path() const { return m_error; }

 private:
  struct FRAME {
    bool is_array = false;
    // This container's place in its parent: an index, or a key (parent_is_array tells).
    bool parent_is_array = false;
    std::size_t parent_index = 0;
    std::string parent_key;
    std::size_t next_index = 0;  // of an array: the index of the next value
    std::string key;             // of an object: the current key
    // The keys of an object seen so far; a set once there are many of them.
    std::vector<std::string> keys;
    std::unordered_set<std::string> key_set;

    bool add_key(const std::string& k) {
      if (key_set.empty()) {
        for (const std::string& seen : keys)
          if (seen == k) return false;
        keys.push_back(k);
        if (keys.size() > 16) {
          key_set.insert(keys.begin(), keys.end());
          keys.clear();
        }
        return true;
      }
      return key_set.insert(k).second;
    }
  };

  // A value starts in the innermost container: an array's index moves on.
  void take_place(FRAME& f) {
    if (m_depth == 0) return;
    FRAME& parent = m_frames[m_depth - 1];
    f.parent_is_array = parent.is_array;
    if (parent.is_array)
      f.parent_index = parent.next_index++;
    else
      f.parent_key = parent.key;
  }
  bool value() {
    if (m_depth != 0 && m_frames[m_depth - 1].is_array) ++m_frames[m_depth - 1].next_index;
    return true;
  }
  // Frames are kept once made and reused at their depth: an object per instance would
  // otherwise allocate its key list anew.
  bool open(bool is_array) {
    if (m_depth == m_frames.size()) m_frames.emplace_back();
    FRAME& f = m_frames[m_depth];
    f.is_array = is_array;
    f.parent_is_array = false;
    f.parent_index = 0;
    f.parent_key.clear();
    f.next_index = 0;
    f.key.clear();
    f.keys.clear();
    if (!f.key_set.empty()) f.key_set.clear();
    take_place(f);
    ++m_depth;
    return true;
  }
  bool close() {
    if (m_depth != 0) --m_depth;
    return true;
  }
  std::string path_of_frames() const {
    std::string p;
    for (std::size_t i = 1; i < m_depth; ++i) {
      const FRAME& f = m_frames[i];
      p = f.parent_is_array ? child(p, f.parent_index) : child(p, f.parent_key);
    }
    return p;
  }

  // The value goes into the innermost container being built: appended to an array, or as
  // the value of the object's last member. An object gathers its members in a list of its
  // level (reused from object to object) and becomes a value once it is closed, in one
  // allocation of its size.
  JSON* place(JSON&& v) {
    if (m_containers.empty()) {
      m_root = std::move(v);
      return &m_root;
    }
    const CONTAINER& c = m_containers.back();
    if (c.array != nullptr) {
      JSON::array_t& array = c.array->get_ref<JSON::array_t&>();
      array.push_back(std::move(v));
      return &array.back();
    }
    JSON& member = m_members[c.members].back().second;
    member = std::move(v);
    return &member;
  }
  bool put(JSON&& v) {
    place(std::move(v));
    return true;
  }
  bool begin_container(bool is_array) {
    if (is_array) {
      m_containers.push_back(CONTAINER{place(JSON(JSON::value_t::array)), 0});
      return true;
    }
    if (m_open_objects == m_members.size()) m_members.emplace_back();
    m_members[m_open_objects].clear();
    m_containers.push_back(CONTAINER{nullptr, m_open_objects++});
    return true;
  }
  bool end_container() {
    const CONTAINER c = m_containers.back();
    m_containers.pop_back();
    if (c.array != nullptr) return true;
    std::vector<std::pair<std::string, JSON>>& members = m_members[c.members];
    JSON object(JSON::value_t::object);
    JSON::object_t& map = object.get_ref<JSON::object_t&>();
    map.reserve(members.size());
    for (auto& member : members) map.emplace_back(std::move(member.first), std::move(member.second));
    members.clear();
    --m_open_objects;
    place(std::move(object));
    return true;
  }

  struct CONTAINER {
    JSON* array;          // an array being built, or nullptr for an object:
    std::size_t members;  // the object's member list in m_members
  };
  JSON& m_root;
  std::vector<CONTAINER> m_containers;  // open containers, innermost last
  std::vector<std::vector<std::pair<std::string, JSON>>> m_members;
  std::size_t m_open_objects = 0;
  std::vector<FRAME> m_frames;  // the open containers' frames are the first m_depth
  std::size_t m_depth = 0;
  std::string m_error;
};

// Parses the text of a device description; false with the error when it is no good JSON.
bool parse(const std::string& text, const std::string& name, JSON& root, std::string& error) {
  PARSE_AND_WATCH_KEYS watch(root);
  try {
    JSON::sax_parse(text, &watch);
  } catch (const JSON::exception& e) {  // a syntax error, or a number out of range (1e400)
    std::string what = e.what();
    std::size_t cut = what.find("] ");
    error = name + ": " + (cut != std::string::npos ? what.substr(cut + 2) : what);
    return false;
  }
  if (!watch.duplicate_path().empty()) {
    error = name + ": " + one_line(watch.duplicate_path()) + ": expected each key once in an object";
    return false;
  }
  return true;
}

}  // namespace

bool fabgen_stage_device_checked(std::string& text, const std::string& name, const FABGEN_DEVICE& device,
                                 FABGEN_STAGED_DEVICE& out, std::string& error) {
  JSON root;
  if (!parse(text, name, root, error)) return false;
  std::string().swap(text);
  try {
    read_device(root, device, out);
  } catch (const LOAD_ERROR& e) {
    error = name + ": " + one_line(shown(e.path) + ": " + e.what);
    return false;
  }
  return true;
}

namespace {

// Stages the description, the usual form in one pass and anything else the checked way, and
// sets up the device from it. The text is released before the device is set up when the
// caller gives it up (OWNED is the text itself): a large die's description is the most
// memory the host takes.
bool load(const std::string& text, std::string* owned, const std::string& name, FABGEN_DEVICE& device,
          std::string& error) {
  FABGEN_STAGED_DEVICE staged;
  if (fabgen_stage_device_fast(text, device, staged)) {
    if (owned != nullptr) std::string().swap(*owned);
  } else {
    staged = FABGEN_STAGED_DEVICE();
    std::string copy;
    if (owned == nullptr) copy = text;
    if (!fabgen_stage_device_checked(owned != nullptr ? *owned : copy, name, device, staged, error)) return false;
  }
  apply(staged, device);
  error.clear();
  return true;
}

}  // namespace

FABGEN_DEVICE::FABGEN_DEVICE() : dirt(MEM_NEW(MODULE, PATH, ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE_ARCH_GROUP)) {
  die_info.set_basic_info(&basic_info);
}

FABGEN_DEVICE::~FABGEN_DEVICE() { mem_delete_object(dirt); }

bool fabgen_load_device_text(const std::string& text, const std::string& name, FABGEN_DEVICE& device,
                             std::string& error) {
  return load(text, nullptr, name, device, error);
}

bool fabgen_load_device_file(const std::string& path, FABGEN_DEVICE& device, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the file";
    return false;
  }
  // Read in one piece, and released once read.
  std::string text;
  std::error_code size_error;
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  if (!size_error && size < text.max_size()) text.reserve(static_cast<std::size_t>(size));
  // A read fault (a directory) ends the text where it stands, as a stream copy does.
  try {
    char piece[65536];
    for (;;) {
      const std::streamsize got = in.rdbuf()->sgetn(piece, sizeof(piece));
      if (got <= 0) break;
      text.append(piece, static_cast<std::size_t>(got));
    }
  } catch (const std::exception&) {
  }
  if (in.bad()) {
    error = path + ": cannot read the file";
    return false;
  }
  return load(text, &text, path, device, error);
}
