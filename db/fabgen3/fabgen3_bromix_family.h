// What the builders shared by the BROMIX, SORVIK and MOLTA families reach of the family
// builder that owns them. Each asks its owner's three casts, BROMIX, MOLTA and SORVIK, in
// that order, and serves the first family builder found; one face here gives that family
// builder's address map, coordinate services and clocks builder.
#ifndef FABGEN3_BROMIX_FAMILY_H
#define FABGEN3_BROMIX_FAMILY_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;
class FABGEN3_BROMIX_CLOCKS_BUILDER;

class FABGEN3_BROMIX_CLASS_FAMILY {
 public:
  // Asks all three casts of `owner` (none for a null owner).
  explicit FABGEN3_BROMIX_CLASS_FAMILY(FABGEN_UNIFIED_BUILDER* owner);

  FABGEN3_BROMIX_UNIFIED_BUILDER* get_bromix() const { return m_bromix; }
  FABGEN3_MOLTA_UNIFIED_BUILDER* get_molta() const { return m_molta; }
  FABGEN3_SORVIK_UNIFIED_BUILDER* get_sorvik() const { return m_sorvik; }
  // Whether any of the three answered. The services below answer nothing without one.
  bool found() const { return m_bromix != nullptr || m_molta != nullptr || m_sorvik != nullptr; }

  FABGEN3_BROMIX_ADDRESS_MAP* get_address_map() const;
  FABGEN3_BROMIX_CLOCKS_BUILDER* get_clocks_builder() const;
  // The family builder's read_address_map_coordinates: the die position of the line's block
  // (reported by the family builder when its address map lacks the block). True when the
  // outputs were written.
  bool read_address_map_coordinates(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, uint32_t* out_x,
                                    uint32_t* out_y) const;
  // The family builder's calculate_dpa_sw_coords; true when the outputs were written.
  bool calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x, uint32_t* out_y) const;

 private:
  // Calls `call` (family builder, x, y) on the family builder found, with outputs that a
  // missing block leaves unwritten; true when they were written.
  template <class CALL>
  bool ask_for_position(uint32_t* out_x, uint32_t* out_y, CALL call) const;

  FABGEN3_BROMIX_UNIFIED_BUILDER* m_bromix = nullptr;
  FABGEN3_MOLTA_UNIFIED_BUILDER* m_molta = nullptr;
  FABGEN3_SORVIK_UNIFIED_BUILDER* m_sorvik = nullptr;
};

#endif  // FABGEN3_BROMIX_FAMILY_H
