// Muxes of the configuration database. A mux has one entry per setting or bit; each entry
// holds a configuration-bit address, a code, or a marker (-1 unset, -2 hole, -3 missing,
// -5 unset interface bit). The constructors are inline: the plug-in builds muxes itself.
#ifndef ASMDB_MUX_H
#define ASMDB_MUX_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "mem_export.h"
#include "msg_export.h"

// Object model base of the database's virtual objects.
template <class T>
class PDB_VIRTUAL_OBJECT {
 public:
  virtual ~PDB_VIRTUAL_OBJECT() {}
};

// Object model bases of the database's plain records (no virtual operations, no data).
class PDB_OBJECT_BASE {};
template <class T>
class PDB_OBJECT : public PDB_OBJECT_BASE {};

enum ASMDB_MUX_KIND : int {
  ASMDB_MUX_KIND_PLAIN,
  ASMDB_MUX_KIND_SIMPLE,
  ASMDB_MUX_KIND_RAM,
  ASMDB_MUX_KIND_ENCODED,
  ASMDB_MUX_KIND_ENCODED_BANK,
  ASMDB_MUX_KIND_SIMPLE_BANK,
  ASMDB_MUX_KIND_DECISION,
  ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED,
  ASMDB_MUX_KIND_MAPPED_SIMPLE,
  ASMDB_MUX_KIND_MAPPED_ENCODED,
  ASMDB_MUX_KIND_STL_MAPPED_ENCODED,
  ASMDB_MUX_KIND_LABELED_SIMPLE
};

// Reports of the host's own range checks.
void asmdb_report_mux_range(const char* what, unsigned position, unsigned size);

// Leaves an entry accessor out of the fuzz build's coverage (clang): builders call them for
// every entry they fill in, millions of times a second, and their one range check tells the
// fuzzer nothing (the report made when it fails is still covered). No effect elsewhere.
#if defined(__clang__)
#define ASMDB_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define ASMDB_NO_COVERAGE
#endif

// Four mux entries at a time, for the fill-in passes below: they run over every mux of a die
// on every file (most of a fuzz input's time), and four entries per compare and store take a
// quarter of the instructions (and of the sanitizer's checks) of one at a time.
namespace asmdb_four {
using INT4 = int __attribute__((vector_size(16)));
ASMDB_NO_COVERAGE inline INT4 load(const int* p) {
  INT4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
ASMDB_NO_COVERAGE inline void store(int* p, INT4 v) { std::memcpy(p, &v, sizeof v); }
ASMDB_NO_COVERAGE inline INT4 splat(int x) { return INT4{x, x, x, x}; }
// The lanes of a compare are 0 or -1: subtracted from a sum of lanes, they count.
ASMDB_NO_COVERAGE inline unsigned sum(INT4 lanes) {
  return static_cast<unsigned>(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
}
ASMDB_NO_COVERAGE inline bool any(INT4 lanes) { return (lanes[0] | lanes[1] | lanes[2] | lanes[3]) != 0; }
}  // namespace asmdb_four

class ASMDB_MUX : public PDB_VIRTUAL_OBJECT<ASMDB_MUX> {
 public:
  // Above this many entries a size is an arithmetic slip upstream (a wrapped unsigned):
  // report it and make the mux empty rather than allocate gigabytes.
  static constexpr unsigned MAX_ENTRIES = 1u << 24;

  explicit ASMDB_MUX(unsigned size) {
    if (size > MAX_ENTRIES) {
      MSG_INTERNAL_ERROR::report("size <= ASMDB_MUX::MAX_ENTRIES", "FABGEN3", "db/h/asmdb_export", __LINE__);
      size = 0;
    }
    m_values.assign(size, -1);
    if (size == 0) MSG_INTERNAL_ERROR::report("size > 0", "FABGEN3", "db/h/asmdb_export", __LINE__);
  }
  ~ASMDB_MUX() override {}

  ASMDB_NO_COVERAGE unsigned get_size() const { return static_cast<unsigned>(m_values.size()); }
  // Value of one entry; -1 (with a report) outside the mux.
  ASMDB_NO_COVERAGE virtual int get_bit_value(unsigned position) const {
    if (position >= m_values.size()) {
      asmdb_report_mux_range("get_bit_value", position, get_size());
      return -1;
    }
    return m_values[position];
  }
  // Sets one entry; outside the mux: a report and no write.
  ASMDB_NO_COVERAGE virtual void set_bit_value(unsigned position, int value) {
    if (position >= m_values.size()) {
      asmdb_report_mux_range("set_bit_value", position, get_size());
      return;
    }
    m_values[position] = value;
  }
  // Every entry holding `from` becomes `to`; answers how many did. The fill-in passes run
  // over every mux of a die on every file, so this is one tight loop (no per-entry call).
  ASMDB_NO_COVERAGE unsigned replace_values(int from, int to) {
    using namespace asmdb_four;
    int* const values = m_values.data();
    const std::size_t n = m_values.size();
    const INT4 from4 = splat(from), to4 = splat(to);
    INT4 counts = splat(0);
    std::size_t e = 0;
    for (; e + 4 <= n; e += 4) {
      const INT4 v = load(values + e);
      const INT4 hit = v == from4;
      counts -= hit;
      store(values + e, (v & ~hit) | (to4 & hit));
    }
    unsigned replaced = sum(counts);
    for (; e < n; ++e) {
      if (values[e] != from) continue;
      values[e] = to;
      ++replaced;
    }
    return replaced;
  }
  // The paired form, over this mux's first `limit` entries (at most its size): an entry
  // holding `from` becomes `to` here and in `second` (where `second` has it), and is counted;
  // where both have the entry and only one holds `from`, `on_differ(entry)` is called first,
  // in entry order.
  template <class ON_DIFFER>
  ASMDB_NO_COVERAGE unsigned replace_values_paired(ASMDB_MUX& second, int from, int to, unsigned limit,
                                                   ON_DIFFER&& on_differ) {
    using namespace asmdb_four;
    const std::size_t end = std::min<std::size_t>(limit, m_values.size());
    const std::size_t both = std::min(end, second.m_values.size());
    int* const first_values = m_values.data();
    int* const second_values = second.m_values.data();
    const INT4 from4 = splat(from), to4 = splat(to);
    // The muxes almost always agree: then each entry holding `from` is replaced in both, four
    // at a time. Where they disagree the entries are gone through one by one, in order.
    INT4 differ4 = splat(0);
    std::size_t e = 0;
    for (; e + 4 <= both; e += 4) differ4 |= (load(first_values + e) == from4) ^ (load(second_values + e) == from4);
    bool differ = any(differ4);
    for (; e < both; ++e) differ |= (first_values[e] == from) != (second_values[e] == from);
    unsigned replaced = 0;
    if (!differ) {
      INT4 counts = splat(0);
      for (e = 0; e + 4 <= both; e += 4) {
        const INT4 a = load(first_values + e), b = load(second_values + e);
        const INT4 hit = a == from4;
        counts -= hit;
        store(first_values + e, (a & ~hit) | (to4 & hit));
        store(second_values + e, (b & ~hit) | (to4 & hit));
      }
      replaced = sum(counts);
      for (; e < end; ++e) {
        if (first_values[e] != from) continue;
        ++replaced;
        first_values[e] = to;
        if (e < both) second_values[e] = to;
      }
      return replaced;
    }
    for (e = 0; e < end; ++e) {
      const bool here = first_values[e] == from;
      if (e < both && here != (second_values[e] == from)) on_differ(static_cast<unsigned>(e));
      if (!here) continue;
      ++replaced;
      first_values[e] = to;
      if (e < both) second_values[e] = to;
    }
    return replaced;
  }
  virtual ASMDB_MUX_KIND get_kind() const { return ASMDB_MUX_KIND_PLAIN; }
  // The copy a group keeps when it is given this mux (add_mux).
  virtual ASMDB_MUX* clone() const { return MEM_NEW("ASMDB", "db/h/asmdb_export", ASMDB_MUX, *this); }
  const MEM_VECTOR<int>& get_values() const { return m_values; }

  ASMDB_MUX(const ASMDB_MUX&) = default;
  ASMDB_MUX& operator=(const ASMDB_MUX&) = delete;

 protected:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  MEM_VECTOR<int> m_values;
};

#define ASMDB_MUX_CLONE(CLASS, KIND)                                                                \
  ASMDB_MUX_KIND get_kind() const override { return KIND; }                                         \
  ASMDB_MUX* clone() const override { return MEM_NEW("ASMDB", "db/h/asmdb_export", CLASS, *this); } \
  CLASS(const CLASS&) = default;

// One configuration bit per setting.
class ASMDB_SIMPLE_MUX : public ASMDB_MUX {
 public:
  explicit ASMDB_SIMPLE_MUX(unsigned n) : ASMDB_MUX(n) {}
  ASMDB_MUX_CLONE(ASMDB_SIMPLE_MUX, ASMDB_MUX_KIND_SIMPLE)
};

// One entry per memory bit.
class ASMDB_RAM_MUX : public ASMDB_MUX {
 public:
  explicit ASMDB_RAM_MUX(unsigned n) : ASMDB_MUX(n) {}
  ASMDB_MUX_CLONE(ASMDB_RAM_MUX, ASMDB_MUX_KIND_RAM)
};

// `width` bits that together hold the setting number.
class ASMDB_ENCODED_MUX : public ASMDB_MUX {
 public:
  explicit ASMDB_ENCODED_MUX(unsigned width) : ASMDB_MUX(width) {}
  ASMDB_MUX_CLONE(ASMDB_ENCODED_MUX, ASMDB_MUX_KIND_ENCODED)
};

// Banks of encoded bits: banks x width entries.
class ASMDB_ENCODED_BANK_MUX : public ASMDB_MUX {
 public:
  ASMDB_ENCODED_BANK_MUX(unsigned banks, unsigned width) : ASMDB_MUX(banks * width), m_banks(banks), m_width(width) {}
  unsigned get_num_banks() const { return m_banks; }
  unsigned get_width() const { return m_width; }
  ASMDB_MUX_CLONE(ASMDB_ENCODED_BANK_MUX, ASMDB_MUX_KIND_ENCODED_BANK)
 private:
  unsigned m_banks, m_width;
};

// Banks of one-hot bits: banks x width entries.
class ASMDB_SIMPLE_BANK_MUX : public ASMDB_MUX {
 public:
  ASMDB_SIMPLE_BANK_MUX(unsigned banks, unsigned width) : ASMDB_MUX(banks * width), m_banks(banks), m_width(width) {}
  unsigned get_num_banks() const { return m_banks; }
  unsigned get_width() const { return m_width; }
  ASMDB_MUX_CLONE(ASMDB_SIMPLE_BANK_MUX, ASMDB_MUX_KIND_SIMPLE_BANK)
 private:
  unsigned m_banks, m_width;
};

// Two settings and two flags whose meaning is the database's.
class ASMDB_DECISION_MUX : public ASMDB_MUX {
 public:
  ASMDB_DECISION_MUX(bool first_flag = false, bool second_flag = true)
      : ASMDB_MUX(2), m_first_flag(first_flag), m_second_flag(second_flag) {}
  bool get_first_flag() const { return m_first_flag; }
  bool get_second_flag() const { return m_second_flag; }
  ASMDB_MUX_CLONE(ASMDB_DECISION_MUX, ASMDB_MUX_KIND_DECISION)
 private:
  bool m_first_flag, m_second_flag;
};

// An encoded mux of `bits` bits together with a line map: one code per routing line.
// Every copy has its own line map.
class ASMDB_HETEROGENEOUS_ENCODED_MUX : public ASMDB_MUX {
 public:
  ASMDB_HETEROGENEOUS_ENCODED_MUX(unsigned bits, unsigned lines) : ASMDB_MUX(bits), m_line_map(lines) {}
  // The mapping mux: entry j holds the code of routing line j.
  ASMDB_SIMPLE_MUX* get_mapping_mux() { return &m_line_map; }
  const ASMDB_SIMPLE_MUX* get_mapping_mux() const { return &m_line_map; }
  unsigned get_num_lines() const { return m_line_map.get_size(); }
  ASMDB_MUX_CLONE(ASMDB_HETEROGENEOUS_ENCODED_MUX, ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED)
 private:
  ASMDB_SIMPLE_MUX m_line_map;
};

// A mux over an aux mux that maps its logical settings. The aux mux is not owned: the
// group that is given it with add_aux_mux owns it, and every copy keeps pointing at it.
class ASMDB_MAPPED_SIMPLE_MUX : public ASMDB_MUX {
 public:
  ASMDB_MAPPED_SIMPLE_MUX(unsigned n, ASMDB_SIMPLE_MUX* aux) : ASMDB_MUX(n), m_aux(aux) {}
  ASMDB_SIMPLE_MUX* get_aux_mux() const { return m_aux; }
  ASMDB_MUX_CLONE(ASMDB_MAPPED_SIMPLE_MUX, ASMDB_MUX_KIND_MAPPED_SIMPLE)
 private:
  ASMDB_SIMPLE_MUX* m_aux;
};

class ASMDB_MAPPED_ENCODED_MUX : public ASMDB_MUX {
 public:
  ASMDB_MAPPED_ENCODED_MUX(unsigned width, ASMDB_SIMPLE_MUX* aux) : ASMDB_MUX(width), m_aux(aux) {}
  ASMDB_SIMPLE_MUX* get_aux_mux() const { return m_aux; }
  ASMDB_MUX_CLONE(ASMDB_MAPPED_ENCODED_MUX, ASMDB_MUX_KIND_MAPPED_ENCODED)
 private:
  ASMDB_SIMPLE_MUX* m_aux;
};

// A setting-to-code map, owned by the group it is handed to (add_aux_map).
class ASMDB_INDEX_MAP_WRAPPER : public PDB_VIRTUAL_OBJECT<ASMDB_INDEX_MAP_WRAPPER> {
 public:
  using MAP = std::map<unsigned, unsigned>;
  // Takes the map (from the tracked heap, or null for a new empty one).
  explicit ASMDB_INDEX_MAP_WRAPPER(MAP* map) : m_map(map) {
    if (m_map == nullptr) m_map = MEM_NEW("ASMDB", "db/h/asmdb_export", MAP);
  }
  ~ASMDB_INDEX_MAP_WRAPPER() override { mem_delete_object(m_map); }
  ASMDB_INDEX_MAP_WRAPPER(const ASMDB_INDEX_MAP_WRAPPER&) = delete;
  ASMDB_INDEX_MAP_WRAPPER& operator=(const ASMDB_INDEX_MAP_WRAPPER&) = delete;
  MAP* get_map() { return m_map; }
  const MAP* get_map() const { return m_map; }

 private:
  MAP* m_map;
};

// An encoded mux whose codes come from an index map (not owned; shared by copies).
class ASMDB_STL_MAPPED_ENCODED_MUX : public ASMDB_MUX {
 public:
  ASMDB_STL_MAPPED_ENCODED_MUX(unsigned width, ASMDB_INDEX_MAP_WRAPPER* map) : ASMDB_MUX(width), m_map(map) {}
  ASMDB_INDEX_MAP_WRAPPER* get_index_map() const { return m_map; }
  ASMDB_MUX_CLONE(ASMDB_STL_MAPPED_ENCODED_MUX, ASMDB_MUX_KIND_STL_MAPPED_ENCODED)
 private:
  ASMDB_INDEX_MAP_WRAPPER* m_map;
};

// A named value table (e.g. an LE's position inside its block).
class ASMDB_LABELED_SIMPLE_MUX : public ASMDB_MUX {
 public:
  ASMDB_LABELED_SIMPLE_MUX(unsigned n, const std::string& label) : ASMDB_MUX(n), m_label(label) {}
  const std::string& get_label() const { return m_label; }
  ASMDB_MUX_CLONE(ASMDB_LABELED_SIMPLE_MUX, ASMDB_MUX_KIND_LABELED_SIMPLE)
 private:
  std::string m_label;
};

#undef ASMDB_MUX_CLONE

#endif  // ASMDB_MUX_H
