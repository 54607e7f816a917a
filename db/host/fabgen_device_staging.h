// What the loader of a device description makes of it before the device is touched, and its
// two readers. The one-pass reader takes a description of the usual form straight from the
// text; anything else, a fault included, goes to the checked reader, which builds a JSON
// value and names the fault. Both stage the same values for a description both take.
#ifndef FABGEN_DEVICE_STAGING_H
#define FABGEN_DEVICE_STAGING_H

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen_device.h"
#include "mem_export.h"

struct FABGEN_STAGED_PAD {
  unsigned gid = 0;
  std::vector<std::pair<int, bool>> bools;
  std::vector<std::pair<int, int>> ints;
  std::vector<std::pair<int, std::string>> strings;
};

struct FABGEN_DIRT_DELETER {
  void operator()(ASMDB_DIRT* p) const { mem_delete_object(p); }
};

// Every list keeps the description's order.
struct FABGEN_STAGED_DEVICE {
  int family = 0;
  int device = 0;
  std::vector<std::pair<int, int>> ints;
  std::vector<std::pair<int, bool>> bools;
  std::vector<std::pair<int, int>> extents;
  std::vector<std::pair<int, std::vector<DEV_STANDIN_DIE_INFO::INSTANCE>>> elements;
  // Boolean items of element descriptions: (element, item, value). Only the checked reader
  // takes them.
  struct ELEMENT_BOOL {
    int element, item;
    bool value;
  };
  std::vector<ELEMENT_BOOL> element_bools;
  // The place-level block hierarchy: (gid, containing block's gid). Only the checked reader
  // takes it.
  bool has_hierarchy = false;
  std::vector<std::pair<unsigned, unsigned>> hierarchy;
  std::vector<FABGEN_STAGED_PAD> pads;
  bool has_iobank_names = false;
  std::vector<std::string> iobank_names;
  std::vector<std::pair<std::string, unsigned>> lablines;
  std::vector<std::pair<int, int>> base_devices;
  std::vector<std::pair<std::string, bool>> config;
  std::unique_ptr<ASMDB_DIRT_INNER, FABGEN_DIRT_DELETER> dirt;
  // "wys_ports": port names by (cell type, port number); literal indices by (atom type,
  // port number, name). Only the checked reader takes them.
  struct PORT_NAME {
    int type, port;
    std::string name;
  };
  struct LITERAL_INDEX {
    int atom, port;
    std::string name;
    int index;
  };
  std::vector<PORT_NAME> input_ports, output_ports;
  std::vector<LITERAL_INDEX> phys_input_indices, phys_output_indices;
};

// An item, element, location or device number as an object key: decimal digits only, at most
// 10 of them, up to INT_MAX. Both readers take keys by this one rule, so the one-pass reader
// never takes a key the checked reader refuses.
inline bool fabgen_item_key(std::string_view key, int& out) {
  if (key.empty() || key.size() > 10) return false;
  long long v = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The one-pass reader: true when the text is a good description of the usual form (it reads
// no \u escape, no fraction or exponent, no number of more than 18 digits, nothing nested
// deeply); false for anything else, with `out` half filled. Gids are checked against the
// device as the checked reader does.
bool fabgen_stage_device_fast(const std::string& text, const FABGEN_DEVICE& device, FABGEN_STAGED_DEVICE& out);

// The checked reader: false with error = "NAME: JSON-PATH: what was expected" (or the parse
// error). The text is emptied once it is parsed, to free its memory early.
bool fabgen_stage_device_checked(std::string& text, const std::string& name, const FABGEN_DEVICE& device,
                                 FABGEN_STAGED_DEVICE& out, std::string& error);

#endif  // FABGEN_DEVICE_STAGING_H
