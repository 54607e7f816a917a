// LEIM routing-mux map: collects, per LEIM (a two-stage local interconnect mux, keyed by a
// mux id that the reader chooses), the line groups of its first-stage bits and what its 2A
// and 2B second-stage lines say, and writes the selection codes of the LEIM's routing lines
// into STD and CALC arch groups. Used by the LEIM readers of VESKA, NIXOR and GLEVOR.
//
// Order a reader follows for one mux id: store every first-stage line group
// (store_line_indicies), then read the 2A line(s) (read_2A_line), then each 2B line
// (read_2B_line) followed at once by set_selection_mux or set_heterogeneous_mux.
#ifndef FABGEN3_VESKA_LEIM_MAP_H
#define FABGEN3_VESKA_LEIM_MAP_H

#include <cstdint>
#include <string>
#include <string_view>

#include "asmdb_export.h"

// First-stage mux (and first-stage line) of a LEIM; INVALID_LINE: not set yet.
enum FABGEN3_LEIM_LINE_ENUM : int32_t { MX0 = 0, MX1 = 1, MX2 = 2, INVALID_LINE = 3 };
// Polarity of a second-stage bit's D-node path; INVALID_POL: not set yet.
enum FABGEN3_LEIM_POLARITY_ENUM : int32_t { INV = 0, BUF = 1, INVALID_POL = 2 };

// Which first-stage mux each second-stage path uses.
struct FABGEN3_LEIM_LINE_MAP {
  FABGEN3_LEIM_LINE_ENUM BIT_2A = INVALID_LINE;  // passed to the output by bit 2A
  FABGEN3_LEIM_LINE_ENUM BIT_2B = INVALID_LINE;  // passed to the output by bit 2B
  FABGEN3_LEIM_LINE_ENUM MX_D = INVALID_LINE;    // feeds the D node
};

// Polarity that each second-stage bit gives with its D-node connections.
struct FABGEN3_LEIM_2_STAGE_VALUES {
  FABGEN3_LEIM_POLARITY_ENUM POL_2A = INVALID_POL;
  FABGEN3_LEIM_POLARITY_ENUM POL_2B = INVALID_POL;
};

class FABGEN3_VESKA_RBA_LEIM_MAP {
 public:
  // Entry of a line-index triple for a first-stage input tied to a constant ("VCC", "VSS"):
  // every write made from a triple skips it.
  static constexpr unsigned CONSTANT_LINE = 0xFFFFFFFFu;

  FABGEN3_VESKA_RBA_LEIM_MAP();
  ~FABGEN3_VESKA_RBA_LEIM_MAP();
  FABGEN3_VESKA_RBA_LEIM_MAP(const FABGEN3_VESKA_RBA_LEIM_MAP&) = delete;
  FABGEN3_VESKA_RBA_LEIM_MAP& operator=(const FABGEN3_VESKA_RBA_LEIM_MAP&) = delete;

  // The entries of a first-stage line's triple that may be written. Bit n of `faulty_entries`
  // marks entry n as one the reader reported (a line number out of range, a name of no line):
  // it still keys the index cache with the rest of the triple, so the line keeps a setting of
  // its own, but it gets no aux entry, code or map record, which would land outside the mux or
  // on another line's entry. `kept` receives the triple with each such entry as CONSTANT_LINE.
  static void keep_written_entries(const unsigned* line_indicies, unsigned faulty_entries, unsigned* kept) {
    for (unsigned n = 0; n < 3; ++n) kept[n] = (faulty_entries >> n & 1u) != 0 ? CONSTANT_LINE : line_indicies[n];
  }

  // Records the line group of one first-stage line: line_indicies[n] is the routing line
  // connected into first-stage mux n (CONSTANT_LINE for a constant). The values are copied.
  // A repeated group changes nothing; a group that shares a routing line with a stored
  // group of the mux id without being equal to it is reported and dropped.
  void store_line_indicies(unsigned mux_id, const unsigned* line_indicies);
  // True when the mux id already holds a triple equal to the given one, entry by entry.
  bool find_duplicate_index_array(unsigned mux_id, const unsigned* line_indicies) const;
  // A routing line that the given triple shares with a stored triple of the mux id, or -1.
  // Constant entries are no routing line and are never shared.
  int32_t index_in_use(unsigned mux_id, const unsigned* line_indicies) const;

  // Second-stage lines. Each argument points to two tokens, entry 0 and entry 1 of the
  // line; entry i is (sources[i], destinations[i], polarities[i]). The first 2A line of a
  // mux id creates its records; later lines fill what is unset and compare the rest. The
  // tokens are only read during the call (views into the file's line will do).
  void read_2A_line(unsigned mux_id, const std::string_view* sources, const std::string_view* destinations,
                    const std::string_view* polarities);
  void read_2B_line(unsigned mux_id, const std::string_view* sources, const std::string_view* destinations,
                    const std::string_view* polarities);
  void read_2A_line(unsigned mux_id, const std::string* sources, const std::string* destinations,
                    const std::string* polarities);
  void read_2B_line(unsigned mux_id, const std::string* sources, const std::string* destinations,
                    const std::string* polarities);

  // Writes the selection code (0 to 3) of every routing line of the mux id's stored groups
  // into selection mux 0 of the group, at the setting whose index is the line index.
  void set_selection_mux(unsigned mux_id, ASMDB_ARCH_GROUP_STD* arch_group);
  void set_selection_mux(unsigned mux_id, ASMDB_ARCH_GROUP_CALC* arch_group);
  // The same codes into the mapping mux of the heterogeneous mux that the group holds for
  // mux number mux_number at level 1 (get_mux(mux_number, 1)).
  void set_heterogeneous_mux(unsigned mux_id, ASMDB_ARCH_GROUP_STD* arch_group, unsigned mux_number);
  // Forgets every line: the map is as new.
  void clear();

  using TRIPLE_VECTOR = MEM_VECTOR<unsigned*>;

  // Owned: per mux id, the distinct line groups (three-entry arrays) in order of arrival.
  MEM_MAP<unsigned, TRIPLE_VECTOR*> m_line_indicies;
  // Owned: per mux id, created together by the mux id's first 2A line.
  MEM_MAP<unsigned, FABGEN3_LEIM_LINE_MAP*> m_line_map;
  MEM_MAP<unsigned, FABGEN3_LEIM_2_STAGE_VALUES*> m_2_stage_map;
};

#endif  // FABGEN3_VESKA_LEIM_MAP_H
