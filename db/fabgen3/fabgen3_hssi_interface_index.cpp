#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_interface_index"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_interface_index.h"
// clang-format on

const FABGEN3_HSSI_INTERFACE_INDEX::POSITIONS* FABGEN3_HSSI_INTERFACE_INDEX::remembered(const std::string& name) {
  if (!m_fixed) return nullptr;
  const auto it = m_matches.find(name);
  if (it != m_matches.end()) return &it->second;
  if (m_matches.size() >= kMaxNames || FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::matching_reports(name)) return nullptr;
  POSITIONS positions;
  for (std::size_t position = 0; position < m_table.size(); ++position)
    if (m_table[position].ismatch(name)) positions.push_back(static_cast<uint32_t>(position));
  return &m_matches.emplace(name, std::move(positions)).first->second;
}
