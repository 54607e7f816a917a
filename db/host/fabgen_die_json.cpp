// The die as JSON (docs/die-json.md) and its one-paragraph summary. Written by hand, in
// one pass, so that a die of millions of entries takes well under a second and the same
// die always gives the same bytes: no pointers, no hash order, objects in add order.
#include "fabgen_die_json.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "asmdb_export.h"

namespace {

// A small JSON writer. A container opened "multi-line" puts each element on its own line,
// indented by two blanks per open multi-line container; any other container stays on one
// line. So big tables stay readable and diffs stay line by line.
class JSON_WRITER {
 public:
  // Hands out the buffer itself, so DIE_WRITER::write can add the final newline outside the JSON
  // structure and then move the text out.
  std::string& text() { return m_out; }

  // Each begin needs its own end, in nesting order: close() pops the innermost frame without
  // looking at its bracket, and popping an empty stack is undefined.
  void begin_object(bool multi_line = false) { open('{', multi_line); }
  void end_object() { close('}'); }
  void begin_array(bool multi_line = false) { open('[', multi_line); }
  void end_array() { close(']'); }

  // The comma or line break goes before the key, and m_after_key then keeps the value from adding
  // another. So exactly one value must follow each key: on one line, a = 1 and b = 2 come out as
  // {"a": 1, "b": 2}.
  void key(const char* name) {
    separate();
    write_string(name, std::char_traits<char>::length(name));
    m_out += ": ";
    m_after_key = true;
  }

  // to_chars ignores the locale, so no digit grouping can slip in. 24 bytes are enough: the
  // longest 64-bit value, -9223372036854775808, takes 20.
  void value(long long v) {
    prefix();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
  }
  // The exact overloads are needed: an int would otherwise convert equally well to long long,
  // unsigned or bool, and the call would be ambiguous.
  void value(int v) { value(static_cast<long long>(v)); }
  void value(unsigned v) { value(static_cast<long long>(v)); }
  void value(std::size_t v) { value(static_cast<long long>(v)); }
  void value(bool v) {
    prefix();
    m_out += v ? "true" : "false";
  }
  void value(const std::string& s) {
    prefix();
    write_string(s.data(), s.size());
  }
  // Without this overload a string literal would go to value(bool), since a pointer converts to
  // bool before a std::string is tried, and "fabgen-die" would be written as true. The pointer
  // must not be null.
  void value(const char* s) {
    prefix();
    write_string(s, std::char_traits<char>::length(s));
  }
  void null() {
    prefix();
    m_out += "null";
  }

  // A whole array of integers on one line, written fast.
  template <class C>
  void int_array(const C& values) {
    // One prefix() serves the whole array and no frame is pushed, so the elements need no stack
    // work. The values 3 and -1 give [3, -1]; an empty container gives [].
    prefix();
    m_out += '[';
    bool first = true;
    char buf[24];
    for (auto v : values) {
      if (!first) m_out += ", ";
      first = false;
      auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
      m_out.append(buf, r.ptr);
    }
    m_out += ']';
  }

 private:
  // State of one open container. `first` stays true until separate() has run for it, which also
  // tells close() whether the container is empty.
  struct FRAME {
    bool multi_line;
    bool first;
  };

  unsigned multi_depth() const {
    unsigned n = 0;
    for (const FRAME& f : m_stack) n += f.multi_line ? 1 : 0;
    return n;
  }
  // Starts a line at the given depth, two blanks for each level: depth 3 gives six blanks.
  void newline(unsigned depth) {
    m_out += '\n';
    m_out.append(2 * static_cast<std::size_t>(depth), ' ');
  }
  // Before an element of the open container.
  void separate() {
    // At the top level there is no container, so the root value gets no separator. In a multi-line
    // container even the first element starts a new line; in a one-line container only later
    // elements get a comma and a blank.
    if (m_stack.empty()) return;
    FRAME& f = m_stack.back();
    if (!f.first) m_out += ',';
    if (f.multi_line)
      newline(m_multi_depth);
    else if (!f.first)
      m_out += ' ';
    f.first = false;
  }
  // Runs before every value, scalar or container. A value right after a key uses up the flag; any
  // other value is an array element or the root and separates itself.
  void prefix() {
    if (m_after_key)
      m_after_key = false;
    else
      separate();
  }
  // prefix() must come before the push: the separator belongs to the parent's frame and the
  // indentation to the parent's depth. The new depth counts only for what is written inside.
  void open(char c, bool multi_line) {
    prefix();
    m_out += c;
    m_stack.push_back(FRAME{multi_line, true});
    if (multi_line) ++m_multi_depth;
  }
  void close(char c) {
    FRAME f = m_stack.back();
    m_stack.pop_back();
    // The depth drops before the line break, so the closing bracket lines up with the line that
    // opened the container. An empty multi-line container gets no break and stays [] or {}.
    if (f.multi_line) {
      --m_multi_depth;
      if (!f.first) newline(m_multi_depth);
    }
    m_out += c;
  }

  // Length of the valid UTF-8 sequence at p (0: not valid there).
  static std::size_t utf8_length(const unsigned char* p, std::size_t left) {
    const unsigned char c = p[0];
    std::size_t n;
    std::uint32_t cp;
    // C0 and C1 could only start overlong two-byte forms, so the range begins at C2 and two-byte
    // sequences need no further check below. Bytes above F4 would lead past U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
      cp = c & 0x07;
    } else {
      return 0;
    }
    // A sequence cut off by the end of the string is invalid; this test also keeps the loop below
    // from reading past the end.
    if (left < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return 0;
      // Each continuation byte adds six bits: for C3 A9, cp starts at 3 and becomes (3 << 6) |
      // 0x29 = 0xE9.
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0), surrogates (ED A0 80 decodes to D800) and
    // code points above U+10FFFF, none of which is valid UTF-8.
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
      return 0;
    return n;
  }

  // Quoted and escaped; a byte that is not part of valid UTF-8 is written as the character
  // of that code (so text from any file gives valid JSON).
  void write_string(const char* s, std::size_t n) {
    static const char kHex[] = "0123456789abcdef";
    m_out += '"';
    // Bytes are read as unsigned because plain char may be signed; a byte such as 0xE9 would then
    // be negative, pass for a control character and give a wrong index into kHex.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    // The step is left to the body, since a valid multi-byte sequence advances by its whole length
    // and the other cases by one byte.
    for (std::size_t i = 0; i < n;) {
      const unsigned char c = p[i];
      if (c == '"' || c == '\\') {
        m_out += '\\';
        m_out += static_cast<char>(c);
      } else if (c == '\n') {
        m_out += "\\n";
      } else if (c == '\t') {
        m_out += "\\t";
      } else if (c == '\r') {
        m_out += "\\r";
      } else if (c < 0x20 || c == 0x7F) {
        m_out += "\\u00";
        m_out += kHex[c >> 4];
        m_out += kHex[c & 15];
      } else if (c < 0x80) {
        m_out += static_cast<char>(c);
      } else {
        const std::size_t len = utf8_length(p + i, n - i);
        if (len == 0) {
          m_out += "\\u00";
          m_out += kHex[c >> 4];
          m_out += kHex[c & 15];
        } else {
          m_out.append(s + i, len);
          i += len;
          continue;
        }
      }
      ++i;
    }
    m_out += '"';
  }

  std::string m_out;
  std::vector<FRAME> m_stack;
  // The number of multi-line frames on m_stack, kept in step by open() and close() so that a new
  // line need not scan the stack.
  unsigned m_multi_depth = 0;
  // Set between a key and its value; while it is set, prefix() writes no separator.
  bool m_after_key = false;
};

// The switch has no default, so a value outside the enumerators falls out of it and gives UNKNOWN
// instead of failing the export.
const char* group_kind_name(ASMDB_ARCH_GROUP_KIND kind) {
  switch (kind) {
    case ASMDB_ARCH_GROUP_KIND_STD:
      return "STD";
    case ASMDB_ARCH_GROUP_KIND_CALC:
      return "CALC";
    case ASMDB_ARCH_GROUP_KIND_DUMB:
      return "DUMB";
    case ASMDB_ARCH_GROUP_KIND_STLMAP:
      return "STLMAP";
    case ASMDB_ARCH_GROUP_KIND_CERBERUS:
      return "CERBERUS";
  }
  return "UNKNOWN";
}

// The name also tells a reader of the JSON which extra fields to expect, since write_mux chooses
// them by the same kind.
const char* mux_kind_name(ASMDB_MUX_KIND kind) {
  switch (kind) {
    case ASMDB_MUX_KIND_PLAIN:
      return "PLAIN";
    case ASMDB_MUX_KIND_SIMPLE:
      return "SIMPLE";
    case ASMDB_MUX_KIND_RAM:
      return "RAM";
    case ASMDB_MUX_KIND_ENCODED:
      return "ENCODED";
    case ASMDB_MUX_KIND_ENCODED_BANK:
      return "ENCODED_BANK";
    case ASMDB_MUX_KIND_SIMPLE_BANK:
      return "SIMPLE_BANK";
    case ASMDB_MUX_KIND_DECISION:
      return "DECISION";
    case ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED:
      return "HETEROGENEOUS_ENCODED";
    case ASMDB_MUX_KIND_MAPPED_SIMPLE:
      return "MAPPED_SIMPLE";
    case ASMDB_MUX_KIND_MAPPED_ENCODED:
      return "MAPPED_ENCODED";
    case ASMDB_MUX_KIND_STL_MAPPED_ENCODED:
      return "STL_MAPPED_ENCODED";
    case ASMDB_MUX_KIND_LABELED_SIMPLE:
      return "LABELED_SIMPLE";
  }
  return "UNKNOWN";
}

// Walks one die and writes it through a single JSON_WRITER. The constructor numbers the objects
// others refer to, and write() then emits them in that same order, so a written position is an
// index into the matching array. An instance serves for one write(), which moves the text out, and
// the die must outlive it.
class DIE_WRITER {
 public:
  explicit DIE_WRITER(const ASMDB_DIE& die) : m_die(die) {
    // References are written as positions: groups (global, then local) and labelled muxes.
    std::size_t n = 0;
    // The counter runs on through both loops: with three global groups the first local one is
    // position 3. It advances even when emplace finds the pointer already there, so positions stay
    // true to the array and a repeated pointer keeps its first one.
    for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) m_group_pos.emplace(die.get_arch_group(i), n++);
    for (unsigned i = 0; i < die.get_num_local_arch_groups(); ++i)
      m_group_pos.emplace(die.get_local_arch_group(i), n++);
    const auto& labeled = die.get_labeled_simple_muxes();
    for (std::size_t i = 0; i < labeled.size(); ++i) m_labeled_pos.emplace(labeled[i], i);
  }

  std::string write(const ASMDB_DIRT* dirt, const std::vector<MSG_REPORT_RECORD>& reports,
                    const std::vector<std::string>& log) {
    JSON_WRITER& w = m_w;
    // The root and the big tables are opened multi-line, most records inside them on one line. The
    // calls below fix the order of the keys in the output.
    w.begin_object(true);
    w.key("format");
    w.value("fabgen-die");
    w.key("version");
    w.value(1);
    write_die_header();
    write_blocks();

    w.key("groups");
    w.begin_array(true);
    // Global groups first, then local ones, as the constructor numbered them. Changing this order,
    // or skipping an entry, would make the "group" positions in "defaults" point at the wrong
    // group.
    for (unsigned i = 0; i < m_die.get_num_arch_groups(); ++i) write_group(m_die.get_arch_group(i), false);
    for (unsigned i = 0; i < m_die.get_num_local_arch_groups(); ++i) write_group(m_die.get_local_arch_group(i), true);
    w.end_array();

    w.key("labeled_muxes");
    w.begin_array(true);
    // Written in list order, so that the index in this array equals the position kept in
    // m_labeled_pos. The entries are dereferenced without a test, so the list must hold no null.
    for (const ASMDB_LABELED_SIMPLE_MUX* m : m_die.get_labeled_simple_muxes()) {
      w.begin_object();
      w.key("name");
      w.value(m->get_label());
      w.key("size");
      w.value(m->get_size());
      w.key("values");
      w.int_array(m->get_values());
      w.end_object();
    }
    w.end_array();

    w.key("defaults");
    w.begin_array(true);
    for (const ASMDB_DEFAULT_GROUP* d : m_die.get_default_groups()) write_default(d, false);
    for (const ASMDB_DEFAULT_GROUP* d : m_die.get_local_default_groups()) write_default(d, true);
    w.end_array();

    w.key("default_bits");
    w.int_array(m_die.get_default_bits());
    w.key("forced_bits");
    w.int_array(m_die.get_forced_bits());

    write_bvp_records();

    w.key("dirt");
    write_dirt(dirt);

    w.key("reports");
    w.begin_array(true);
    for (const MSG_REPORT_RECORD& r : reports) {
      w.begin_object();
      w.key("text");
      w.value(r.text);
      w.key("module");
      w.value(r.module);
      w.key("path");
      w.value(r.path);
      w.key("line");
      w.value(r.line);
      w.end_object();
    }
    w.end_array();

    w.key("log");
    w.begin_array(true);
    for (const std::string& line : log) w.value(line);
    w.end_array();

    w.end_object();
    w.text() += '\n';
    // text() returns a reference, so without the move the whole document would be copied on
    // return.
    return std::move(w.text());
  }

 private:
  // Turns the compact string into a std::string, a type the writer's value() has an overload for.
  static std::string text(const MEM_COMPACT_STRING& s) { return s.str(); }

  // The BVP file's records: nodes and wires, one a line, in the order read.
  void write_bvp_records() {
    JSON_WRITER& w = m_w;
    // Both lists have the same record layout, so one loop body writes them; the list's address
    // then decides the key.
    for (const auto* list : {&m_die.base_nodes, &m_die.fringe_nodes}) {
      w.key(list == &m_die.base_nodes ? "base_nodes" : "fringe_nodes");
      w.begin_array(true);
      for (const ASMDB_VX_NODE_DATA& n : *list) {
        w.begin_object();
        w.key("node_name");
        w.value(text(n.node_name));
        w.key("node_id");
        w.value(n.node_id);
        w.key("node_gid");
        w.value(n.node_gid);
        w.end_object();
      }
      w.end_array();
    }
    w.key("wires");
    w.begin_array(true);
    // A wire's two ends have the same fields, keyed "dst_..." and "src_...".
    auto write_end = [&](const std::string& side, const auto& name, auto id, int type, const auto& reserved,
                         unsigned index) {
      // The key is built in a temporary string, which lives until the call ends; key() copies the
      // characters, so nothing refers to it later.
      w.key((side + "_node_name").c_str());
      w.value(text(name));
      w.key((side + "_node_id").c_str());
      w.value(id);
      w.key((side + "_port_type").c_str());
      w.value(type);
      w.key((side + "_reserved_text").c_str());
      w.value(text(reserved));
      w.key((side + "_port_index").c_str());
      w.value(index);
    };
    for (const ASMDB_VX_WIRE_DATA& r : m_die.wires) {
      w.begin_object();
      write_end("dst", r.dst_node_name, r.dst_node_id, static_cast<int>(r.dst_port_type), r.dst_reserved_text,
                r.dst_port_index);
      write_end("src", r.src_node_name, r.src_node_id, static_cast<int>(r.src_port_type), r.src_reserved_text,
                r.src_port_index);
      w.end_object();
    }
    w.end_array();
  }

  void write_die_header() {
    unsigned a, c, d, e;
    bool b;
    // Fills the five values by reference. The second is a bool, so the "args" array mixes types:
    // its second element is true or false, the others are numbers.
    m_die.get_args(a, b, c, d, e);
    m_w.key("die");
    m_w.begin_object();
    m_w.key("args");
    m_w.begin_array();
    m_w.value(a);
    m_w.value(b);
    m_w.value(c);
    m_w.value(d);
    m_w.value(e);
    m_w.end_array();
    m_w.key("version");
    m_w.value(m_die.get_version());
    m_w.end_object();
  }

  void write_blocks() {
    JSON_WRITER& w = m_w;
    w.key("blocks");
    w.begin_array(true);
    for (const ASMDB_BLOCK_INFO* info : m_die.get_block_infos()) {
      w.begin_object();
      w.key("type");
      w.value(static_cast<int>(info->get_block_type()));
      w.key("count");
      w.value(info->get_count());
      w.key("version");
      w.value(info->get_version());
      w.key("data");
      w.begin_object();
      for (int type : info->get_data_types()) {
        const auto dt = static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(type);
        // JSON keys must be strings, so the number of the data type is written in decimal, as in
        // "3": [...].
        w.key(std::to_string(type).c_str());
        w.begin_array();
        const unsigned size = info->get_size(dt);
        for (unsigned i = 0; i < size; ++i) {
          // Each index gives one element, even without an entry, so the position in the array
          // stays the entry's index. A missing entry, one holding 7 and one holding 7 and 8 give
          // [null, 7, [7, 8]].
          const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(dt, i);
          if (e == nullptr) {
            w.null();
          } else if (e->count == 1) {
            w.value(e->values[0]);
          } else {
            w.begin_array();
            // At most three values of an entry are read, whatever its count says. A count of 0
            // gives [], which stays distinct from the null of a missing entry.
            for (unsigned k = 0; k < e->count && k < 3; ++k) w.value(e->values[k]);
            w.end_array();
          }
        }
        w.end_array();
      }
      w.end_object();
      w.end_object();
    }
    w.end_array();
  }

  // The slot of `group` whose aux mux is `aux`, or -1.
  static int aux_slot(const ASMDB_ARCH_GROUP_MUXED* group, unsigned own_slot, const ASMDB_MUX* aux) {
    // The mux's own slot is tried first, because several slots may share one aux mux; otherwise
    // the lowest matching slot wins. If slots 0 and 2 share it, a mux in slot 2 reports 2 and one
    // in slot 1 reports 0.
    if (group == nullptr || aux == nullptr) return -1;
    const unsigned slots = group->get_num_mux_slots();
    if (own_slot < slots && group->get_aux_mux(own_slot) == aux) return static_cast<int>(own_slot);
    for (unsigned s = 0; s < slots; ++s)
      if (group->get_aux_mux(s) == aux) return static_cast<int>(s);
    return -1;
  }

  static int map_slot(ASMDB_ARCH_GROUP_MUXED* group, unsigned own_slot, const ASMDB_INDEX_MAP_WRAPPER* map) {
    if (group == nullptr || map == nullptr) return -1;
    // Only groups derived from the STLMAP base have index maps; for other groups the answer is -1.
    // The search then goes as in aux_slot, own slot first.
    ASMDB_ARCH_GROUP_STLMAP_BASE* stl = dynamic_cast<ASMDB_ARCH_GROUP_STLMAP_BASE*>(group);
    if (stl == nullptr) return -1;
    const unsigned slots = stl->get_num_mux_slots();
    if (own_slot < slots && stl->get_aux_map(own_slot) == map) return static_cast<int>(own_slot);
    for (unsigned s = 0; s < slots; ++s)
      if (stl->get_aux_map(s) == map) return static_cast<int>(s);
    return -1;
  }

  // The key is written even when no slot was found, so a reader can tell an unresolved reference
  // (null) from a mux kind that has none.
  void slot_reference(const char* key, int slot) {
    m_w.key(key);
    if (slot < 0)
      m_w.null();
    else
      m_w.value(slot);
  }

  // One mux on one line; `group` and `slot` locate the aux mux or map a mapped mux uses.
  void write_mux(const ASMDB_MUX* mux, ASMDB_ARCH_GROUP_MUXED* group, unsigned slot) {
    JSON_WRITER& w = m_w;
    // A null mux still takes its place in the array, so later muxes keep their instance positions.
    if (mux == nullptr) {
      w.null();
      return;
    }
    w.begin_object();
    w.key("kind");
    w.value(mux_kind_name(mux->get_kind()));
    w.key("size");
    w.value(mux->get_size());
    w.key("values");
    w.int_array(mux->get_values());
    // Adds the fields particular to the kind. Each case also checks the class with dynamic_cast:
    // if kind and class disagree, the extra fields are left out and the common ones remain.
    switch (mux->get_kind()) {
      case ASMDB_MUX_KIND_ENCODED_BANK:
        if (auto* m = dynamic_cast<const ASMDB_ENCODED_BANK_MUX*>(mux)) {
          w.key("banks");
          w.value(m->get_num_banks());
          w.key("width");
          w.value(m->get_width());
        }
        break;
      case ASMDB_MUX_KIND_SIMPLE_BANK:
        if (auto* m = dynamic_cast<const ASMDB_SIMPLE_BANK_MUX*>(mux)) {
          w.key("banks");
          w.value(m->get_num_banks());
          w.key("width");
          w.value(m->get_width());
        }
        break;
      case ASMDB_MUX_KIND_DECISION:
        if (auto* m = dynamic_cast<const ASMDB_DECISION_MUX*>(mux)) {
          w.key("flags");
          w.begin_array();
          w.value(m->get_first_flag());
          w.value(m->get_second_flag());
          w.end_array();
        }
        break;
      case ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED:
        if (auto* m = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)) {
          // The mapping mux is not written as a mux of its own; only its values appear, under
          // "lines".
          w.key("lines");
          w.int_array(m->get_mapping_mux()->get_values());
        }
        break;
      case ASMDB_MUX_KIND_MAPPED_SIMPLE:
        if (auto* m = dynamic_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(mux))
          slot_reference("aux_slot", aux_slot(group, slot, m->get_aux_mux()));
        break;
      case ASMDB_MUX_KIND_MAPPED_ENCODED:
        if (auto* m = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(mux))
          slot_reference("aux_slot", aux_slot(group, slot, m->get_aux_mux()));
        break;
      case ASMDB_MUX_KIND_STL_MAPPED_ENCODED:
        if (auto* m = dynamic_cast<const ASMDB_STL_MAPPED_ENCODED_MUX*>(mux))
          slot_reference("map_slot", map_slot(group, slot, m->get_index_map()));
        break;
      case ASMDB_MUX_KIND_LABELED_SIMPLE:
        if (auto* m = dynamic_cast<const ASMDB_LABELED_SIMPLE_MUX*>(mux)) {
          w.key("label");
          w.value(m->get_label());
        }
        break;
      // The remaining kinds, such as PLAIN and RAM, are fully described by kind, size and values.
      default:
        break;
    }
    w.end_object();
  }

  // A labelled mux a group refers to: its position in "labeled_muxes", or the mux itself
  // when the die does not hold it.
  void write_labeled_reference(const char* key, const ASMDB_LABELED_SIMPLE_MUX* mux) {
    m_w.key(key);
    // Looking up a null pointer is harmless, as the map only compares addresses; null is still
    // tested first below. A mux written in place needs no group, since a labelled mux has no slot
    // reference.
    auto it = m_labeled_pos.find(mux);
    if (mux == nullptr)
      m_w.null();
    else if (it != m_labeled_pos.end())
      m_w.value(it->second);
    else
      write_mux(mux, nullptr, 0);
  }

  // Writes the common fields, then those of the group's class. A CERBERUS wrapper writes its
  // wrapped group by calling this again, so the wrapped group appears inside it with the wrapper's
  // `local` flag.
  void write_group(ASMDB_ARCH_GROUP_BASE* group, bool local) {
    JSON_WRITER& w = m_w;
    // A null group must still give an element, because the constructor counted it when it assigned
    // positions.
    if (group == nullptr) {
      w.null();
      return;
    }
    w.begin_object();
    w.key("kind");
    w.value(group_kind_name(group->get_kind()));
    w.key("type");
    w.value(static_cast<int>(group->get_type()));
    w.key("index");
    w.value(group->get_index());
    w.key("block");
    w.value(static_cast<int>(group->get_block_type()));
    w.key("name");
    w.value(asmdb_get_user_string(group->get_type()));
    w.key("local");
    w.value(local);

    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      w.key("instances");
      w.value(dumb->get_count());
      w.key("flag");
      w.value(dumb->get_flag());
      w.key("bits");
      w.begin_array();
      // The bits cover the stored instances, whose number is asked for separately from the
      // "instances" count above; the two need not be taken as equal.
      for (unsigned i = 0; i < dumb->get_num_stored_instances(); ++i) w.value(dumb->get_stored_bit_value(i));
      w.end_array();
    } else if (ASMDB_ARCH_GROUP_CERBERUS* cerberus = group->cast_to_cerberus()) {
      write_labeled_reference("first", cerberus->get_first_labeled_mux());
      write_labeled_reference("second", cerberus->get_second_labeled_mux());
      // The containers its wrapped group stores instances for, in stored order.
      w.key("containers");
      const ASMDB_ARCH_GROUP_BASE* wrapped = cerberus->get_arch_group();
      // Both the wrapped group and its view may be null. "containers" is then an empty array, so
      // the key has the same type in each wrapper.
      const ASMDB_CONTAINER_VIEW* view = wrapped != nullptr ? wrapped->get_container_view() : nullptr;
      if (view != nullptr)
        w.int_array(view->get_containers());
      else
        w.int_array(std::vector<int>());
      w.key("group");
      write_group(cerberus->get_arch_group(), local);
    } else if (ASMDB_ARCH_GROUP_MUXED* muxed = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(group)) {
      write_muxed(muxed, group->cast_to_calc(), dynamic_cast<ASMDB_ARCH_GROUP_STLMAP_BASE*>(group));
    }
    w.end_object();
  }

  // `calc` and `stl` are the same group seen as a narrower class, or null when it is not of that
  // class; they only switch on the extra fields. The output goes slot by slot, and within a slot
  // by stored instance.
  void write_muxed(ASMDB_ARCH_GROUP_MUXED* group, ASMDB_ARCH_GROUP_CALC* calc, ASMDB_ARCH_GROUP_STLMAP_BASE* stl) {
    JSON_WRITER& w = m_w;
    const unsigned instances = group->get_num_instances();
    const unsigned stored = group->get_num_stored_instances();
    const unsigned slots = group->get_num_mux_slots();
    w.key("instances");
    w.value(instances);
    if (calc != nullptr) {
      w.key("block_info");
      if (calc->get_block_info() == nullptr)
        w.null();
      else
        w.value(static_cast<int>(calc->get_block_info()->get_block_type()));
      write_labeled_reference("position_mux", calc->get_position_mux());
      write_labeled_reference("index_mux", calc->get_index_mux());
    }
    w.key("slots");
    w.begin_array(true);
    for (unsigned s = 0; s < slots; ++s) {
      w.begin_object();
      w.key("muxes");
      w.begin_array(true);
      for (unsigned i = 0; i < stored; ++i) write_mux(group->get_stored_mux(i, s), group, s);
      w.end_array();
      w.key("aux");
      // The group and slot are passed on so that a mapped mux can name the slot its aux mux or map
      // sits in, instead of repeating the contents.
      write_mux(group->get_aux_mux(s), group, s);
      w.key("selection");
      write_mux(group->get_selection_mux(s), group, s);
      w.key("arch");
      w.begin_array();
      // An array of one value or none, so that an absent value cannot be confused with a real 0 or
      // -1.
      if (group->has_mux_arch_value(s)) w.value(group->get_mux_arch_value(s));
      w.end_array();
      if (stl != nullptr) {
        w.key("aux_map");
        const ASMDB_INDEX_MAP_WRAPPER* map = stl->get_aux_map(s);
        // A missing wrapper and a wrapper without a map both give null; a map that exists but is
        // empty gives [].
        if (map == nullptr || map->get_map() == nullptr) {
          w.null();
        } else {
          // [setting, code] in ascending setting order; codes are written as the ints
          // the plug-in stored (-2 stays -2).
          w.begin_array();
          for (const auto& kv : *map->get_map()) {
            w.begin_array();
            w.value(kv.first);
            w.value(static_cast<int>(kv.second));
            w.end_array();
          }
          w.end_array();
        }
      }
      w.end_object();
    }
    w.end_array();
  }

  void write_default(const ASMDB_DEFAULT_GROUP* def, bool local) {
    JSON_WRITER& w = m_w;
    if (def == nullptr) {
      w.null();
      return;
    }
    w.begin_object();
    if (auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(def)) {
      w.key("kind");
      w.value("MUX_SETTING");
      w.key("local");
      w.value(local);
      w.key("group");
      // Only groups listed in the die have a position. For a setting on any other group, such as
      // one reached only through a wrapper, null is written.
      auto it = m_group_pos.find(setting->get_group());
      if (it == m_group_pos.end())
        w.null();
      else
        w.value(it->second);
      w.key("setting");
      w.value(setting->get_setting());
    } else if (auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(def)) {
      w.key("kind");
      w.value("BIT_CALC");
      w.key("local");
      w.value(local);
      w.key("address");
      w.value(bit->get_address());
      w.key("block");
      if (bit->get_block_info() == nullptr)
        w.null();
      else
        w.value(static_cast<int>(bit->get_block_info()->get_block_type()));
      w.key("flag");
      w.value(bit->get_value());
    } else {
      // A default of another class still gives an entry, so the array keeps one element for each
      // default in the die.
      w.key("kind");
      w.value("UNKNOWN");
      w.key("local");
      w.value(local);
    }
    w.end_object();
  }

  // Writes the tree depth first, so the recursion goes as deep as the tree. An inner node always
  // has "children", if only an empty array; a leaf has "ints", "string" or just its type.
  void write_dirt(const ASMDB_DIRT* node) {
    JSON_WRITER& w = m_w;
    if (node == nullptr) {
      w.null();
      return;
    }
    if (const ASMDB_DIRT_INNER* inner = node->get_inner()) {
      std::vector<const ASMDB_DIRT*> children;
      inner->get_children(children);
      w.begin_object();
      w.key("type");
      w.value(static_cast<int>(node->get_type()));
      w.key("children");
      w.begin_array(true);
      for (const ASMDB_DIRT* child : children) write_dirt(child);
      w.end_array();
      w.end_object();
      return;
    }
    w.begin_object();
    w.key("type");
    w.value(static_cast<int>(node->get_type()));
    if (const ASMDB_DIRT_INTEGER* ints = node->get_integer()) {
      w.key("ints");
      w.int_array(ints->get_values());
    } else if (dynamic_cast<const ASMDB_DIRT_STRING*>(node) != nullptr) {
      w.key("string");
      w.value(node->get_string_data(0));
    }
    w.end_object();
  }

  const ASMDB_DIE& m_die;
  JSON_WRITER m_w;
  // Used for lookups only and never iterated, so the hash order of pointers cannot reach the
  // output.
  std::unordered_map<const ASMDB_ARCH_GROUP_BASE*, std::size_t> m_group_pos;
  std::unordered_map<const ASMDB_LABELED_SIMPLE_MUX*, std::size_t> m_labeled_pos;
};

// Counts for the summary: groups by kind (a wrapper counts as CERBERUS), and the entries
// of the per-instance muxes and DUMB bits (wrapped groups included): set when they hold an
// address, still unset at -1 (or -5, an interface bit never set).
struct COUNTS {
  // Indexed by the numeric value of the kind; fabgen_die_summary prints the five in the order STD,
  // CALC, DUMB, STLMAP, CERBERUS and relies on that numbering.
  std::size_t kinds[5] = {0, 0, 0, 0, 0};
  std::size_t set = 0;
  std::size_t unset = 0;

  // Other negative values count as neither: 12, -1, -2 and -5 add one to `set` and two to `unset`.
  void entry(int v) {
    if (v >= 0)
      ++set;
    else if (v == -1 || v == -5)
      ++unset;
  }
  // `top` is false for a wrapped group, so its entries are counted but its kind is not: a wrapper
  // around an STD group adds one to CERBERUS and none to STD.
  void group(ASMDB_ARCH_GROUP_BASE* g, bool top) {
    if (g == nullptr) return;
    const int kind = static_cast<int>(g->get_kind());
    if (top && kind >= 0 && kind < 5) ++kinds[kind];
    if (ASMDB_ARCH_GROUP_DUMB* dumb = g->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_num_stored_instances(); ++i) entry(dumb->get_stored_bit_value(i));
    } else if (ASMDB_ARCH_GROUP_CERBERUS* cerberus = g->cast_to_cerberus()) {
      group(cerberus->get_arch_group(), false);
    } else if (ASMDB_ARCH_GROUP_MUXED* muxed = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
      // Only the muxes stored per instance are counted; the aux and selection muxes of a slot are
      // left out.
      for (unsigned s = 0; s < muxed->get_num_mux_slots(); ++s)
        for (unsigned i = 0; i < muxed->get_num_stored_instances(); ++i)
          if (const ASMDB_MUX* mux = muxed->get_stored_mux(i, s))
            for (int v : mux->get_values()) entry(v);
    }
  }
};

// Singular for exactly 1, plural otherwise, 0 included: "1 bit set", "0 bits set".
std::string count_of(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// The position tables are built anew on each call and dropped with the writer, so a die changed
// between two calls is numbered afresh.
std::string fabgen_die_to_json(const ASMDB_DIE& die, const ASMDB_DIRT* dirt,
                               const std::vector<MSG_REPORT_RECORD>& reports, const std::vector<std::string>& log) {
  DIE_WRITER writer(die);
  return writer.write(dirt, reports, log);
}

std::string fabgen_die_summary(const ASMDB_DIE& die, std::size_t report_count) {
  COUNTS counts;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) counts.group(die.get_arch_group(i), true);
  for (unsigned i = 0; i < die.get_num_local_arch_groups(); ++i) counts.group(die.get_local_arch_group(i), true);
  // Null entries are included in this total but not in the counts by kind, so the kinds may add up
  // to less.
  const std::size_t groups = die.get_num_arch_groups() + die.get_num_local_arch_groups();
  return "Die: " + count_of(groups, "arch group", "arch groups") + " (" +
         std::to_string(die.get_num_local_arch_groups()) + " local; STD " + std::to_string(counts.kinds[0]) +
         ", CALC " + std::to_string(counts.kinds[1]) + ", DUMB " + std::to_string(counts.kinds[2]) + ", STLMAP " +
         std::to_string(counts.kinds[3]) + ", CERBERUS " + std::to_string(counts.kinds[4]) + "), " +
         count_of(die.get_block_infos().size(), "block description", "block descriptions") + ", " +
         count_of(die.get_default_groups().size() + die.get_local_default_groups().size(), "default", "defaults") +
         ", " + count_of(counts.set, "bit set", "bits set") + ", " +
         count_of(counts.unset, "entry still unset", "entries still unset") + ", " +
         count_of(report_count, "internal-error report", "internal-error reports") + ".\n";
}
