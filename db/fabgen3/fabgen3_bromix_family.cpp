// Lets code shared by three families reach the address map, clocks builder and coordinate services
// of whichever family builder owns it. The constructor asks the owner's three casts once and keeps
// the answers; later calls try them in the order BROMIX, MOLTA, SORVIK and use the first that is
// not null. With no answer the two getters return null and the coordinate services return false.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_family"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_family.h"

#include "fabgen3_bromix.h"
#include "fabgen3_molta.h"
#include "fabgen3_sorvik.h"

namespace {

// The services write their outputs only when the address map holds the block: a position
// that stays at this mark was not written. No die reaches such coordinates.
constexpr uint32_t kUnwritten = 0xFFFFFFFFu;

}  // namespace

FABGEN3_BROMIX_CLASS_FAMILY::FABGEN3_BROMIX_CLASS_FAMILY(FABGEN_UNIFIED_BUILDER* owner) {
  if (owner == nullptr) return;
  m_bromix = owner->cast_to_bromix_unified_builder();
  m_molta = owner->cast_to_molta_unified_builder();
  m_sorvik = owner->cast_to_sorvik_unified_builder();
}

FABGEN3_BROMIX_ADDRESS_MAP* FABGEN3_BROMIX_CLASS_FAMILY::get_address_map() const {
  if (m_bromix != nullptr) return m_bromix->m_addr_map;
  if (m_molta != nullptr) return m_molta->m_addr_map;
  if (m_sorvik != nullptr) return m_sorvik->m_addr_map;
  return nullptr;
}

FABGEN3_BROMIX_CLOCKS_BUILDER* FABGEN3_BROMIX_CLASS_FAMILY::get_clocks_builder() const {
  if (m_bromix != nullptr) return m_bromix->m_clocks_builder;
  if (m_molta != nullptr) return m_molta->m_clocks_builder;
  if (m_sorvik != nullptr) return m_sorvik->m_clocks_builder;
  return nullptr;
}

template <class CALL>
bool FABGEN3_BROMIX_CLASS_FAMILY::ask_for_position(uint32_t* out_x, uint32_t* out_y, CALL call) const {
  // Both coordinates start at the mark, so a call that writes nothing, or finding no family
  // builder at all, can be told from a real position.
  uint32_t x = kUnwritten, y = kUnwritten;
  if (m_bromix != nullptr)
    call(m_bromix, &x, &y);
  else if (m_molta != nullptr)
    call(m_molta, &x, &y);
  else if (m_sorvik != nullptr)
    call(m_sorvik, &x, &y);
  // One written coordinate is enough to count as an answer. On false the caller's outputs keep
  // their old values.
  if (x == kUnwritten && y == kUnwritten) return false;
  *out_x = x;
  *out_y = y;
  return true;
}

bool FABGEN3_BROMIX_CLASS_FAMILY::read_address_map_coordinates(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               uint32_t* out_x, uint32_t* out_y) const {
  // A generic lambda, because the three family builders are separate types and the body is
  // compiled for each of them.
  return ask_for_position(out_x, out_y, [parser](auto* family, uint32_t* x, uint32_t* y) {
    family->read_address_map_coordinates(parser, x, y);
  });
}

bool FABGEN3_BROMIX_CLASS_FAMILY::calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x,
                                                          uint32_t* out_y) const {
  return ask_for_position(out_x, out_y, [&func_name](auto* family, uint32_t* x, uint32_t* y) {
    family->calculate_dpa_sw_coords(func_name, x, y);
  });
}
