// The one-pass reader of a device description: reads the text straight into the staged
// device, with no JSON value in between (a large die lists tens of thousands of instances, and
// a value per number and per key cost more than the rest of the load). It takes the usual form
// only and answers false for anything else, fault or not, which the checked reader then reads
// and names; so it needs no path for a fault and no message of its own. It must never take a
// description the checked reader refuses, nor stage other values than it does.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "fabgen_device_staging.h"

namespace {

const char* const MODULE = "FABGEN";
const char* const PATH = "db/host/fabgen_device_fast";
// Deeper trees, and deeper values under keys the description does not know, go to the checked
// reader (which takes trees of up to 1000 levels); this reader's recursion stays shallow.
const unsigned MAX_DIRT_DEPTH = 64;
const unsigned MAX_SKIPPED_DEPTH = 64;
// Objects of more keys than this whose keys are checked one against the other go to the
// checked reader too, so no check here is quadratic in a large object.
const std::size_t MAX_LISTED_KEYS = 64;
const std::size_t MAX_ELEMENTS = 1024;
const char* const LABLINE_KINDS[] = {"LAB", "MEAB", "MAC", "MRAM", "HIOL", "HIOR", "VIO"};

using INSTANCE = DEV_STANDIN_DIE_INFO::INSTANCE;

// The bytes that open or close an array, an object or a string, or part values.
const struct STRUCTURE_BYTES {
  bool is[256] = {};
  STRUCTURE_BYTES() {
    for (unsigned char c : {'[', ']', '{', '}', ',', '"'}) is[c] = true;
  }
  bool operator[](unsigned char c) const { return is[c]; }
} STRUCTURE;

// The keys of an object seen so far, for the keys the reader does not know itself.
class KEY_LIST {
 public:
  bool add(std::string_view key) {
    for (const std::string& seen : m_keys)
      if (seen == key) return false;
    if (m_keys.size() == MAX_LISTED_KEYS) return false;
    m_keys.emplace_back(key);
    return true;
  }

 private:
  std::vector<std::string> m_keys;
};

// Each known key of an object once: a bit per key.
bool once(unsigned& seen, unsigned bit) {
  if ((seen & bit) != 0) return false;
  seen |= bit;
  return true;
}

// Adds an item to a list of items, each number once.
template <class VALUE>
bool add_item(std::vector<std::pair<int, VALUE>>& items, int item, VALUE&& value) {
  if (items.size() == MAX_LISTED_KEYS) return false;
  for (const auto& kv : items)
    if (kv.first == item) return false;
  items.emplace_back(item, std::move(value));
  return true;
}

// The length of the well-formed UTF-8 sequence at p (its first byte 0x80 or above), 0 when
// there is none: the sequences the JSON parser takes.
std::size_t utf8_length(const unsigned char* p, const unsigned char* end) {
  const unsigned c = p[0];
  auto in = [&](std::size_t i, unsigned lo, unsigned hi) { return p + i < end && p[i] >= lo && p[i] <= hi; };
  if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
  if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  return 0;
}

class FAST_READER {
 public:
  FAST_READER(const std::string& text, const FABGEN_DEVICE& device, FABGEN_STAGED_DEVICE& out)
      : m_p(reinterpret_cast<const unsigned char*>(text.data())),
        m_end(m_p + text.size()),
        m_device(device),
        m_out(out) {}

  bool read() {
    // A byte order mark is left to the checked reader.
    if (m_p != m_end && *m_p == 0xEF) return false;
    if (!document()) return false;
    space();
    return m_p == m_end && all_distinct(m_gids, m_gids_rising) && all_distinct(m_pad_gids, m_pad_gids_rising);
  }

 private:
  // ---------------------------------------------------------------- tokens

  void space() {
    while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
  }

  bool take(char c) {
    space();
    if (m_p == m_end || *m_p != static_cast<unsigned char>(c)) return false;
    ++m_p;
    return true;
  }

  // A string's text with its escapes decoded; \u escapes are left to the checked reader.
  // The view lasts until the next string read into the same buffer.
  bool string(std::string_view& out, std::string& buffer) {
    if (!take('"')) return false;
    const unsigned char* start = m_p;
    while (m_p != m_end && *m_p != '"' && *m_p != '\\' && *m_p >= 0x20 && *m_p < 0x80) ++m_p;
    if (m_p != m_end && *m_p == '"') {
      out = std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_p - start));
      ++m_p;
      return true;
    }
    buffer.assign(reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_p - start));
    while (m_p != m_end) {
      const unsigned char c = *m_p;
      if (c == '"') {
        ++m_p;
        out = buffer;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const std::size_t n = utf8_length(m_p, m_end);
        if (n == 0) return false;
        buffer.append(reinterpret_cast<const char*>(m_p), n);
        m_p += n;
        continue;
      }
      if (c == '\\') {
        if (++m_p == m_end) return false;
        switch (*m_p) {
          case '"':
            buffer += '"';
            break;
          case '\\':
            buffer += '\\';
            break;
          case '/':
            buffer += '/';
            break;
          case 'b':
            buffer += '\b';
            break;
          case 'f':
            buffer += '\f';
            break;
          case 'n':
            buffer += '\n';
            break;
          case 'r':
            buffer += '\r';
            break;
          case 't':
            buffer += '\t';
            break;
          default:
            return false;
        }
      } else {
        buffer += static_cast<char>(c);
      }
      ++m_p;
    }
    return false;
  }

  bool string_value(std::string& out) {
    std::string_view v;
    if (!string(v, m_value_buffer)) return false;
    out.assign(v.data(), v.size());
    return true;
  }

  bool literal(const char* word) {
    space();
    for (; *word != '\0'; ++word, ++m_p)
      if (m_p == m_end || *m_p != static_cast<unsigned char>(*word)) return false;
    return true;
  }

  bool boolean(bool& out) {
    space();
    out = m_p != m_end && *m_p == 't';
    return literal(out ? "true" : "false");
  }

  // An integer as the JSON parser reads one (no fraction or exponent, no leading zero) of at
  // most 18 digits: its sign and magnitude. A number written with a minus sign is a signed
  // integer to the parser, even -0.
  bool integer(bool& negative, std::uint64_t& magnitude) {
    space();
    negative = m_p != m_end && *m_p == '-';
    if (negative) ++m_p;
    const unsigned char* start = m_p;
    std::uint64_t v = 0;
    if (m_p != m_end && *m_p == '0') {
      ++m_p;
    } else {
      while (m_p != m_end && *m_p >= '0' && *m_p <= '9') v = v * 10 + (*m_p++ - '0');
    }
    if (m_p == start || m_p - start > 18) return false;
    if (m_p != m_end && ((*m_p >= '0' && *m_p <= '9') || *m_p == '.' || *m_p == 'e' || *m_p == 'E')) return false;
    magnitude = v;
    return true;
  }

  // From -2147483648 to 2147483647.
  bool int_value(int& out) {
    bool negative;
    std::uint64_t m;
    if (!integer(negative, m)) return false;
    if (negative ? m > 2147483648ull : m > static_cast<std::uint64_t>(INT_MAX)) return false;
    out = negative ? static_cast<int>(-static_cast<std::int64_t>(m)) : static_cast<int>(m);
    return true;
  }

  // Written without a sign, up to LIMIT.
  bool unsigned_value(std::uint64_t limit, std::uint64_t& out) {
    bool negative;
    return integer(negative, out) && !negative && out <= limit;
  }

  bool non_negative(int& out) {
    std::uint64_t v;
    if (!unsigned_value(static_cast<std::uint64_t>(INT_MAX), v)) return false;
    out = static_cast<int>(v);
    return true;
  }

  bool unsigned32(unsigned& out) {
    std::uint64_t v;
    if (!unsigned_value(0xFFFFFFFFull, v)) return false;
    out = static_cast<unsigned>(v);
    return true;
  }

  bool gid(unsigned& out) {
    std::uint64_t v;
    if (!unsigned_value(DEV_ILLEGAL_GLOBAL_ID - 1ull, v)) return false;
    out = static_cast<unsigned>(v);
    return true;
  }

  // ---------------------------------------------------------------- structure

  // MEMBER(key) reads the value of each member; the key's view lasts until the next key.
  template <class MEMBER>
  bool object(MEMBER&& member) {
    if (!take('{')) return false;
    if (take('}')) return true;
    do {
      std::string_view key;
      if (!string(key, m_key_buffer) || !take(':') || !member(key)) return false;
    } while (take(','));
    return take('}');
  }

  template <class ITEM>
  bool array(ITEM&& item) {
    if (!take('[')) return false;
    if (take(']')) return true;
    do {
      if (!item()) return false;
    } while (take(','));
    return take(']');
  }

  // About how many values the array ahead holds (commas at its level, found by a quick look
  // at brackets and strings; no more than its bytes allow instances): room for a large die's
  // instances is made once, which spares copying them, and touching new memory, as the list
  // grows.
  std::size_t count_values() const {
    const std::size_t MIN_INSTANCE_BYTES = sizeof("{\"gid\":0,\"x\":0,\"y\":0},") - 1;
    const unsigned char* p = m_p;
    std::size_t commas = 0;
    unsigned depth = 0;
    for (; p != m_end; ++p) {
      while (!STRUCTURE[*p])
        if (++p == m_end) return std::min(commas + 1, static_cast<std::size_t>(p - m_p) / MIN_INSTANCE_BYTES + 1);
      const unsigned char c = *p;
      if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (--depth == 0) break;
      } else if (c == ',') {
        commas += depth == 1 ? 1 : 0;
      } else {
        while (++p != m_end && *p != '"')
          if (*p == '\\' && ++p == m_end) break;
        if (p == m_end) break;
      }
    }
    return std::min(commas + 1, static_cast<std::size_t>(p - m_p) / MIN_INSTANCE_BYTES + 1);
  }

  // A value under a key nobody reads: only checked to be one the checked reader takes.
  bool skip(unsigned depth) {
    space();
    if (m_p == m_end) return false;
    switch (*m_p) {
      case '"': {
        std::string_view v;
        return string(v, m_value_buffer);
      }
      case '{': {
        if (depth == MAX_SKIPPED_DEPTH) return false;
        KEY_LIST keys;
        return object([&](std::string_view key) { return keys.add(key) && skip(depth + 1); });
      }
      case '[':
        if (depth == MAX_SKIPPED_DEPTH) return false;
        return array([&] { return skip(depth + 1); });
      case 't':
        return literal("true");
      case 'f':
        return literal("false");
      case 'n':
        return literal("null");
      default: {
        bool negative;
        std::uint64_t m;
        return integer(negative, m);
      }
    }
  }

  // An object of item numbers: GET reads each value into the list.
  template <class VALUE, class GET>
  bool item_list(std::vector<std::pair<int, VALUE>>& items, GET&& get) {
    return object([&](std::string_view key) {
      int item;
      VALUE value{};
      return fabgen_item_key(key, item) && get(value) && add_item(items, item, std::move(value));
    });
  }

  // The same into an instance's map; for a location, numbers below 32 other than x, y and z.
  template <class VALUE, class GET>
  bool item_map(std::map<int, VALUE>& items, GET&& get, bool location) {
    return object([&](std::string_view key) {
      int item;
      VALUE value{};
      if (!fabgen_item_key(key, item)) return false;
      if (location && (item == DEV_LOCATION_X || item == DEV_LOCATION_Y || item == DEV_LOCATION_Z ||
                       item >= DEV_LOCATION::NUM_COORDINATES))
        return false;
      return get(value) && items.emplace(item, value).second;
    });
  }

  // Gids are checked once all are read: in rising order, as a die's usually are, without a
  // sort.
  static void note_gid(std::vector<unsigned>& gids, bool& rising, unsigned gid) {
    if (!gids.empty() && gid <= gids.back()) rising = false;
    gids.push_back(gid);
  }

  // Otherwise a bit per gid when they lie close together, as a die's do; else a sort.
  static bool all_distinct(std::vector<unsigned>& gids, bool rising) {
    if (rising || gids.empty()) return true;
    const auto range = std::minmax_element(gids.begin(), gids.end());
    const unsigned low = *range.first;
    const std::size_t span = static_cast<std::size_t>(*range.second - low) + 1;
    if (span / 64 <= gids.size()) {
      std::vector<std::uint64_t> seen(span / 64 + 1, 0);
      for (unsigned gid : gids) {
        std::uint64_t& word = seen[(gid - low) / 64];
        const std::uint64_t bit = std::uint64_t(1) << ((gid - low) % 64);
        if ((word & bit) != 0) return false;
        word |= bit;
      }
      return true;
    }
    std::sort(gids.begin(), gids.end());
    return std::adjacent_find(gids.begin(), gids.end()) == gids.end();
  }

  // ---------------------------------------------------------------- the description

  bool document() {
    enum : unsigned {
      FAMILY = 1,
      DEVICE = 2,
      INT = 4,
      BOOL = 8,
      LOCATIONS = 16,
      ELEMENTS = 32,
      PADS = 64,
      IOBANK_NAMES = 128,
      LABLINES = 256,
      BASE_DEVICES = 512,
      CONFIG = 1024,
      DIRT = 2048
    };
    unsigned seen = 0;
    KEY_LIST others;
    auto ints = [this](int& v) { return int_value(v); };
    auto bools = [this](bool& v) { return boolean(v); };
    const bool ok = object([&](std::string_view key) {
      if (key == "family") return once(seen, FAMILY) && int_value(m_out.family);
      if (key == "device") return once(seen, DEVICE) && int_value(m_out.device);
      if (key == "int") return once(seen, INT) && item_list(m_out.ints, ints);
      if (key == "bool") return once(seen, BOOL) && item_list(m_out.bools, bools);
      if (key == "locations") return once(seen, LOCATIONS) && locations();
      if (key == "elements") return once(seen, ELEMENTS) && elements();
      if (key == "pads") return once(seen, PADS) && array([this] { return pad(); });
      if (key == "iobank_names") {
        m_out.has_iobank_names = true;
        return once(seen, IOBANK_NAMES) && array([this] {
                 m_out.iobank_names.emplace_back();
                 return string_value(m_out.iobank_names.back());
               });
      }
      if (key == "lablines") return once(seen, LABLINES) && lablines();
      if (key == "base_devices")
        return once(seen, BASE_DEVICES) && item_list(m_out.base_devices, [this](int& v) { return non_negative(v); });
      if (key == "config") return once(seen, CONFIG) && config();
      if (key == "dirt") return once(seen, DIRT) && dirt_root();
      if (key == "wys_ports") return false;  // port tables: the checked reader's
      if (key == "hierarchy") return false;  // the block hierarchy: the checked reader's
      return others.add(key) && skip(0);
    });
    return ok && (seen & (FAMILY | DEVICE)) == (FAMILY | DEVICE);
  }

  bool locations() {
    return object([this](std::string_view key) {
      int location;
      if (!fabgen_item_key(key, location)) return false;
      for (const auto& kv : m_out.extents)
        if (kv.first == location) return false;
      bool has_extent = false;
      int extent = 0;
      KEY_LIST others;
      const bool ok = object([&](std::string_view k) {
        if (k == "extent") return !has_extent && (has_extent = true) && non_negative(extent);
        return others.add(k) && skip(0);
      });
      if (!ok || !has_extent || m_out.extents.size() == MAX_LISTED_KEYS) return false;
      m_out.extents.emplace_back(location, extent);
      return true;
    });
  }

  bool elements() {
    return object([this](std::string_view key) {
      int element;
      if (!fabgen_item_key(key, element) || m_out.elements.size() == MAX_ELEMENTS) return false;
      for (const auto& e : m_out.elements)
        if (e.first == element) return false;
      m_out.elements.emplace_back(element, std::vector<INSTANCE>());
      std::vector<INSTANCE>& staged = m_out.elements.back().second;
      bool has_instances = false;
      KEY_LIST others;
      const bool ok = object([&](std::string_view k) {
        if (k == "instances") {
          if (has_instances) return false;
          has_instances = true;
          staged.reserve(count_values());
          return array([&] {
            staged.emplace_back();
            return instance(staged.back());
          });
        }
        if (k == "bool") return false;  // element description items: the checked reader's
        return others.add(k) && skip(0);
      });
      return ok && has_instances;
    });
  }

  bool instance(INSTANCE& s) {
    enum : unsigned { GID = 1, X = 2, Y = 4, Z = 8, INTS = 16, BOOLS = 32, LOC = 64 };
    unsigned seen = 0;
    KEY_LIST others;
    const bool ok = object([&](std::string_view key) {
      if (key.size() == 1) {
        if (key[0] == 'x') return once(seen, X) && int_value(s.x);
        if (key[0] == 'y') return once(seen, Y) && int_value(s.y);
        if (key[0] == 'z') return once(seen, Z) && int_value(s.z);
      } else if (key == "gid") {
        return once(seen, GID) && gid(s.gid);
      } else if (key == "int") {
        return once(seen, INTS) && item_map(
                                       s.ints, [this](int& v) { return int_value(v); }, false);
      } else if (key == "bool") {
        return once(seen, BOOLS) && item_map(
                                        s.bools, [this](bool& v) { return boolean(v); }, false);
      } else if (key == "loc") {
        return once(seen, LOC) && item_map(
                                      s.coords, [this](int& v) { return int_value(v); }, true);
      }
      return others.add(key) && skip(0);
    });
    if (!ok || (seen & (GID | X | Y)) != (GID | X | Y)) return false;
    if (m_device.die_info.get_instance_index_of_gid(s.gid) >= 0) return false;
    note_gid(m_gids, m_gids_rising, s.gid);
    return true;
  }

  bool pad() {
    enum : unsigned { GID = 1, BOOLS = 2, INTS = 4, STRINGS = 8 };
    m_out.pads.emplace_back();
    FABGEN_STAGED_PAD& s = m_out.pads.back();
    unsigned seen = 0;
    KEY_LIST others;
    const bool ok = object([&](std::string_view key) {
      if (key == "gid") return once(seen, GID) && gid(s.gid);
      if (key == "bool") return once(seen, BOOLS) && item_list(s.bools, [this](bool& v) { return boolean(v); });
      if (key == "int") return once(seen, INTS) && item_list(s.ints, [this](int& v) { return int_value(v); });
      if (key == "string")
        return once(seen, STRINGS) && item_list(s.strings, [this](std::string& v) { return string_value(v); });
      return others.add(key) && skip(0);
    });
    if (!ok || (seen & GID) == 0) return false;
    // Integer item 0 of a pad is its gid.
    for (const auto& kv : s.ints)
      if (kv.first == DEV_PAD_INT_GID && kv.second != static_cast<int>(s.gid)) return false;
    if (m_device.pad_info.get_pad_by_global_id(s.gid) != nullptr) return false;
    note_gid(m_pad_gids, m_pad_gids_rising, s.gid);
    return true;
  }

  bool lablines() {
    return object([this](std::string_view key) {
      bool known = false;
      for (const char* kind : LABLINE_KINDS) known = known || key == kind;
      if (!known) return false;
      for (const auto& kv : m_out.lablines)
        if (kv.first == key) return false;
      m_out.lablines.emplace_back(std::string(key), 0u);
      return unsigned32(m_out.lablines.back().second);
    });
  }

  bool config() {
    return object([this](std::string_view key) {
      if (m_out.config.size() == MAX_LISTED_KEYS) return false;
      for (const auto& kv : m_out.config)
        if (kv.first == key) return false;
      m_out.config.emplace_back(std::string(key), false);
      return boolean(m_out.config.back().second);
    });
  }

  // ---------------------------------------------------------------- information tree

  // A node: "type" and exactly one of "children", "ints" and "string"; an inner node's
  // children come after its type. Null for anything else.
  ASMDB_DIRT* dirt_node(unsigned depth) {
    if (depth > MAX_DIRT_DEPTH) return nullptr;
    bool has_type = false, has_ints = false, has_string = false;
    int type = 0;
    std::unique_ptr<ASMDB_DIRT_INNER, FABGEN_DIRT_DELETER> inner;
    std::vector<unsigned> ints;
    std::string text;
    KEY_LIST others;
    const bool ok = object([&](std::string_view key) {
      if (key == "type") return !has_type && (has_type = true) && non_negative(type);
      if (key == "children") {
        if (!has_type || inner) return false;
        inner.reset(MEM_NEW(MODULE, PATH, ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(type)));
        return array([&] {
          ASMDB_DIRT* child = dirt_node(depth + 1);
          inner->add_child(child);  // the parent owns it at once
          return child != nullptr;
        });
      }
      if (key == "ints") {
        if (has_ints) return false;
        has_ints = true;
        return array([&] {
          unsigned v;
          if (!unsigned32(v)) return false;
          ints.push_back(v);
          return true;
        });
      }
      if (key == "string") return !has_string && (has_string = true) && string_value(text);
      return others.add(key) && skip(0);
    });
    if (!ok || !has_type || (inner ? 1 : 0) + (has_ints ? 1 : 0) + (has_string ? 1 : 0) != 1) return nullptr;
    if (has_string) return MEM_NEW(MODULE, PATH, ASMDB_DIRT_STRING, static_cast<ASMDB_DIRT_TYPE>(type), text);
    if (has_ints) {
      ASMDB_DIRT_INTEGER* leaf = MEM_NEW(MODULE, PATH, ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(type));
      leaf->get_values() = std::move(ints);
      return leaf;
    }
    return inner.release();
  }

  bool dirt_root() {
    std::unique_ptr<ASMDB_DIRT, FABGEN_DIRT_DELETER> root(dirt_node(0));
    if (!root || root->get_inner() == nullptr) return false;
    m_out.dirt.reset(static_cast<ASMDB_DIRT_INNER*>(root.release()));
    return true;
  }

  const unsigned char* m_p;
  const unsigned char* const m_end;
  const FABGEN_DEVICE& m_device;
  FABGEN_STAGED_DEVICE& m_out;
  std::string m_key_buffer;
  std::string m_value_buffer;
  std::vector<unsigned> m_gids;
  bool m_gids_rising = true;
  std::vector<unsigned> m_pad_gids;
  bool m_pad_gids_rising = true;
};

}  // namespace

bool fabgen_stage_device_fast(const std::string& text, const FABGEN_DEVICE& device, FABGEN_STAGED_DEVICE& out) {
  return FAST_READER(text, device, out).read();
}
