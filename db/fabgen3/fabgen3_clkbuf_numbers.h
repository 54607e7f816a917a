// The clock-buffer builders of the families whose clock buffers sit on the die's edges (VESKA
// and GLEVOR): the host numbers, the group types and the interface signals they share.
// A family's source file uses them inside its anonymous namespace.
#ifndef FABGEN3_CLKBUF_NUMBERS_H
#define FABGEN3_CLKBUF_NUMBERS_H

#include <cstdint>
#include <cstring>
#include <string>

#include "asmdb_export.h"

namespace fabgen3_clkbuf {

// Host numbers.
constexpr DEV_ELEMENT_ENUM kElementClkbuf = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM kElementIo = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr int kPhysImplUnused = 47;
constexpr int kPhysImplLeftRight = 50;
constexpr int kPhysImplTopBottom = 51;
constexpr ASMDB_DIRT_TYPE kDirtParent = static_cast<ASMDB_DIRT_TYPE>(23);
constexpr ASMDB_DIRT_TYPE kDirtClkbufGids = static_cast<ASMDB_DIRT_TYPE>(74);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockClkbuf = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(74);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockHio = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(4);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockVio = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(5);

// Group types.
constexpr ASMDB_ARCH_GROUP_TYPE kAgDynamicSwitchEnable = static_cast<ASMDB_ARCH_GROUP_TYPE>(2309);
constexpr ASMDB_ARCH_GROUP_TYPE kAgClkInputSelect = static_cast<ASMDB_ARCH_GROUP_TYPE>(2318);
constexpr ASMDB_ARCH_GROUP_TYPE kAgEnableAndInvert = static_cast<ASMDB_ARCH_GROUP_TYPE>(2320);
constexpr ASMDB_ARCH_GROUP_TYPE kAgDelayCtrl = static_cast<ASMDB_ARCH_GROUP_TYPE>(2330);
constexpr ASMDB_ARCH_GROUP_TYPE kAgEnableMode = static_cast<ASMDB_ARCH_GROUP_TYPE>(2339);
constexpr ASMDB_ARCH_GROUP_TYPE kAgInterfaceCorein = static_cast<ASMDB_ARCH_GROUP_TYPE>(2333);
constexpr ASMDB_ARCH_GROUP_TYPE kAgInterfaceDynMuxctl = static_cast<ASMDB_ARCH_GROUP_TYPE>(2334);
constexpr ASMDB_ARCH_GROUP_TYPE kAgInterfaceEnout = static_cast<ASMDB_ARCH_GROUP_TYPE>(2336);
constexpr ASMDB_ARCH_GROUP_TYPE kAgPllFeedbackSelect = static_cast<ASMDB_ARCH_GROUP_TYPE>(739);

constexpr uint32_t kNoIndex = 0xFFFFFFFFu;     // no clock mux
constexpr unsigned kMaxCSpPwrdnBitIndex = 10;  // MAX_C_SP_PWRDN_BIT_INDEX

// Interface signals of a clock buffer, as named in an IO interconnect line's destination:
// the group type, and whether two signals share one clock mux.
struct INTERFACE_SIGNAL {
  const char* name;
  ASMDB_ARCH_GROUP_TYPE type;
  bool two_per_clkmux;
};
inline constexpr INTERFACE_SIGNAL kInterfaceSignals[] = {
    {"COREIN", kAgInterfaceCorein, false},
    {"DYN_CMXCTL", kAgInterfaceDynMuxctl, true},
    {"ENOUT", kAgInterfaceEnout, false},
};

// The interface signal that an IO interconnect line's destination names; null for none.
inline const INTERFACE_SIGNAL* find_interface_signal(const std::string& dest_name) {
  for (const INTERFACE_SIGNAL& signal : kInterfaceSignals)
    if (std::strstr(dest_name.c_str(), signal.name) != nullptr) return &signal;
  return nullptr;
}

}  // namespace fabgen3_clkbuf

#endif  // FABGEN3_CLKBUF_NUMBERS_H
