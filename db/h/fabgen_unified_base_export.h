// The host tool's framework as the plug-in sees it: the builder contract, the RBA file and
// its parsers, the mux index cache, the progress log, the arch-group finders and helpers.
#ifndef FABGEN_UNIFIED_BASE_EXPORT_H
#define FABGEN_UNIFIED_BASE_EXPORT_H

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "asmdb_export.h"
#include "cfg_export.h"
#include "dev_export.h"
#include "fabgen_rba_file.h"
#include "gen_export.h"
#include "mem_export.h"
#include "msg_export.h"

enum FABGEN_AG_SEARCH_TYPE : int { FABGEN_AG_SEARCH_TYPE_DEFAULT = 0 };

class FABGEN3_BROMIX_UNIFIED_BUILDER;
class FABGEN3_MOLTA_UNIFIED_BUILDER;
class FABGEN3_SORVIK_UNIFIED_BUILDER;
class FABGEN3_VESKA_UNIFIED_BUILDER;
class FABGEN3_GLEVOR_UNIFIED_BUILDER;
class FABGEN3_NIXOR_UNIFIED_BUILDER;
class FABGEN3_WENDREL_UNIFIED_BUILDER;
class FABGEN3_POSKEL_UNIFIED_BUILDER;

// Base of every family builder. The host calls build_asmdb, then read_rba (and read_bvp)
// on the die it returned, then deletes the builder; the die is the host's.
class FABGEN_UNIFIED_BUILDER {
 public:
  explicit FABGEN_UNIFIED_BUILDER(ASMDB_DIRT* dirt);
  virtual ~FABGEN_UNIFIED_BUILDER();
  FABGEN_UNIFIED_BUILDER(const FABGEN_UNIFIED_BUILDER&) = delete;
  FABGEN_UNIFIED_BUILDER& operator=(const FABGEN_UNIFIED_BUILDER&) = delete;

  virtual ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) = 0;
  virtual bool builder_uses_rba() { return true; }
  virtual void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) = 0;
  virtual bool builder_uses_bvp() { return false; }
  virtual void read_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
    (void)file;
    (void)die;
    MSG_INTERNAL_ERROR::report("Illegal function call", "FABGEN3", "db/h/fabgen_unified_base_export", __LINE__);
  }
  virtual FABGEN3_BROMIX_UNIFIED_BUILDER* cast_to_bromix_unified_builder() { return nullptr; }
  virtual FABGEN3_MOLTA_UNIFIED_BUILDER* cast_to_molta_unified_builder() { return nullptr; }
  virtual FABGEN3_SORVIK_UNIFIED_BUILDER* cast_to_sorvik_unified_builder() { return nullptr; }
  virtual FABGEN3_VESKA_UNIFIED_BUILDER* cast_to_veska_unified_builder() { return nullptr; }
  virtual FABGEN3_GLEVOR_UNIFIED_BUILDER* cast_to_glevor_unified_builder() { return nullptr; }
  virtual FABGEN3_NIXOR_UNIFIED_BUILDER* cast_to_nixor_unified_builder() { return nullptr; }
  virtual FABGEN3_WENDREL_UNIFIED_BUILDER* cast_to_wendrel_unified_builder() { return nullptr; }
  virtual FABGEN3_POSKEL_UNIFIED_BUILDER* cast_to_poskel_unified_builder() { return nullptr; }

 protected:
  ASMDB_DIRT* m_dirt;
};

// The plug-in's one entry (exported, undecorated).
extern "C" FABGEN_UNIFIED_BUILDER* fabgen3_generate_builder(DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                            DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt);
typedef FABGEN_UNIFIED_BUILDER* (*FABGEN3_GENERATE_BUILDER_FN)(DEV_BASIC_INFO*, DEV_DIE_INFO*, DEV_PAD_INFO*,
                                                               ASMDB_DIRT*);

// Gives each distinct tuple of n line indices a mux index: equal tuples the same index,
// new tuples the next one, from 0, in the order first seen.
class FABGEN_MUX_INDEX_CACHE {
 public:
  explicit FABGEN_MUX_INDEX_CACHE(unsigned tuple_size);
  ~FABGEN_MUX_INDEX_CACHE() {}
  unsigned get_mux_index(const unsigned* tuple);
  unsigned get_num_indices() const { return m_count; }
  unsigned get_tuple_size() const { return m_tuple_size; }

 private:
  // Line indices kept in the object: sixteen tuples of three.
  static constexpr std::size_t INLINE_VALUES = 48;
  std::size_t hash_tuple(const unsigned* tuple) const;
  bool equal_at(unsigned index, const unsigned* tuple) const;
  void store(const unsigned* tuple);
  void add_slot(std::size_t hash, unsigned index);
  void rehash(std::size_t num_slots);
  const unsigned* tuples() const { return m_tuples.empty() ? m_inline : m_tuples.data(); }
  unsigned m_tuple_size;
  unsigned m_count = 0;
  unsigned m_guess = 0;  // the index after the last one answered: files list tuples in order
  // The m_count tuples, flat: in m_inline while they fit, else all in m_tuples.
  unsigned m_inline[INLINE_VALUES];
  std::vector<unsigned> m_tuples;
  // Open-addressed table of index + 1 (0: empty slot), a power of two long, at most half
  // full; empty while the tuples are few enough to compare one by one.
  std::vector<unsigned> m_slots;
};

// The progress log (the host's error stream).
class FABGEN_CERR {
 public:
  FABGEN_CERR& operator<<(const char* text);
  FABGEN_CERR& operator<<(const std::string& text);
  FABGEN_CERR& operator<<(std::string_view text);
  FABGEN_CERR& operator<<(char c);
  FABGEN_CERR& operator<<(int v);
  FABGEN_CERR& operator<<(unsigned v);
  FABGEN_CERR& operator<<(long v);
  FABGEN_CERR& operator<<(unsigned long v);
  FABGEN_CERR& operator<<(long long v);
  FABGEN_CERR& operator<<(unsigned long long v);
  FABGEN_CERR& operator<<(double v);
  FABGEN_CERR& operator<<(std::ostream& (*manip)(std::ostream&));  // std::endl: line end and flush

  // Host side: echo to standard error (default on) and capture of whole lines (default off).
  void set_echo(bool on);
  void set_capture(bool on);
  const std::vector<std::string>& get_captured_lines() const;
  std::string get_captured_text() const;  // every line, each ending in "\n", and the open rest
  void clear_captured();

 private:
  void write(const char* text, std::size_t length);
};
extern FABGEN_CERR CERR;

// Arch-group finders: the first group added to the die's global list with that key and
// kind, in O(1); null when none (no report).
ASMDB_ARCH_GROUP_STD* fabgen_find_arch_group_std(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                 FABGEN_AG_SEARCH_TYPE search = FABGEN_AG_SEARCH_TYPE_DEFAULT);
ASMDB_ARCH_GROUP_CALC* fabgen_find_arch_group_calc(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                   FABGEN_AG_SEARCH_TYPE search = FABGEN_AG_SEARCH_TYPE_DEFAULT);
ASMDB_ARCH_GROUP_DUMB* fabgen_find_arch_group_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                   FABGEN_AG_SEARCH_TYPE search = FABGEN_AG_SEARCH_TYPE_DEFAULT);
ASMDB_ARCH_GROUP_STLMAP* fabgen_find_arch_group_stlmap(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                       FABGEN_AG_SEARCH_TYPE search = FABGEN_AG_SEARCH_TYPE_DEFAULT);
// Any kind (a wrapped group is found as its wrapper).
ASMDB_ARCH_GROUP_BASE* fabgen_find_arch_group_base(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

// The information-tree node of an arch group (node type 0 under the root), or null.
ASMDB_DIRT* fabgen_get_dirt_for_arch_group(ASMDB_DIRT* root, ASMDB_ARCH_GROUP_BASE* group);
ASMDB_DIRT_INNER* fabgen_create_dirt_for_arch_group(ASMDB_DIRT* root, ASMDB_DIRT_TYPE type,
                                                    ASMDB_ARCH_GROUP_BASE* group);

// Instance count of an element; 0 when the element is not described.
unsigned fabgen_get_num_elem(DEV_ELEMENT_ENUM element, const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info);
// Routing lines per block or IO kind ("LAB", "MEAB", "MAC", "MRAM", "HIOL", "HIOR", "VIO"); 0 for another name.
unsigned fabgen_get_num_associated_lablines(const char* kind);
void fabgen_set_num_associated_lablines(const char* kind, unsigned lines);  // host side
void fabgen_reset_num_associated_lablines();                                // host side: the defaults
// The number formed by the first run of decimal digits in the name; 0 when none.
int fabgen_get_index_from_string(const std::string& name);
int fabgen_get_index_from_string(const char* name);
// The number formed by the digits that end the name; 0 when none.
int fabgen_get_index_from_string_at_end(const std::string& name);
int fabgen_get_index_from_string_at_end(const char* name);
// The same two for a token read in place (FABGEN_RBA_FILE >> std::string_view); inline, as
// the readers ask them on every line. A number too large for an int reads as the largest int.
inline int fabgen_digits_value(const char* p, const char* end) {
  long long v = 0;
  for (; p != end; ++p) {
    v = v * 10 + (*p - '0');
    if (v > 2147483647LL) return 2147483647;
  }
  return static_cast<int>(v);
}
inline int fabgen_get_index_from_string(std::string_view name) {
  const char* p = name.data();
  const char* const end = p + name.size();
  while (p != end && static_cast<unsigned>(*p - '0') >= 10u) ++p;
  const char* q = p;
  while (q != end && static_cast<unsigned>(*q - '0') < 10u) ++q;
  return fabgen_digits_value(p, q);
}
inline int fabgen_get_index_from_string_at_end(std::string_view name) {
  const char* const begin = name.data();
  const char* const end = begin + name.size();
  const char* p = end;
  while (p != begin && static_cast<unsigned>(p[-1] - '0') < 10u) --p;
  return fabgen_digits_value(p, end);
}
// The number formed by the last run of decimal digits in the name ("CR3HI5_COUNTER_C" -> 5);
// 0 when the name has no digit. A number too large for an int reads as the largest int.
int fabgen_get_last_index_from_string(const char* name);
inline int fabgen_get_last_index_from_string(std::string_view name) {
  const char* const begin = name.data();
  const char* end = begin + name.size();
  while (end != begin && static_cast<unsigned>(end[-1] - '0') >= 10u) --end;
  const char* p = end;
  while (p != begin && static_cast<unsigned>(p[-1] - '0') < 10u) --p;
  return fabgen_digits_value(p, end);
}

// Gid -> pin index of the pads that have `first` set and every listed item at the listed
// value: a running index per call in pad-list order. The node is left as it is.
void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* node,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           DEV_PAD_BOOL_DATA_ENUM item1, bool value1, const DEV_PAD_INFO* pad_info,
                                           ASMDB_DIRT_INNER* node, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           DEV_PAD_BOOL_DATA_ENUM item1, bool value1, DEV_PAD_BOOL_DATA_ENUM item2,
                                           bool value2, const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* node,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           DEV_PAD_BOOL_DATA_ENUM item1, bool value1, DEV_PAD_BOOL_DATA_ENUM item2,
                                           bool value2, DEV_PAD_BOOL_DATA_ENUM item3, bool value3,
                                           const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* node,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

#endif  // FABGEN_UNIFIED_BASE_EXPORT_H
