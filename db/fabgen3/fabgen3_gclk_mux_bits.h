// The bit kinds of the "C_GCLK_MUX" lines of the clock-spine readers that share them (VESKA
// and GLEVOR): the first word of the table the bit name holds decides.
#ifndef FABGEN3_GCLK_MUX_BITS_H
#define FABGEN3_GCLK_MUX_BITS_H

#include <cstring>
#include <string>

enum FABGEN3_GCLK_MUX_ACTION {
  FABGEN3_GCLK_DYNAMIC_SWITCH,  // a dynamic switch enable, two per clock mux
  FABGEN3_GCLK_ENABLE_MODE,     // the enable mode bit
  FABGEN3_GCLK_ENOUT_BIT_0,     // bit 0 of the enable-and-invert mux
  FABGEN3_GCLK_ENOUT_BIT_1,     // bit 1 of the enable-and-invert mux
  FABGEN3_GCLK_NONE,            // a known bit that places nothing
};

// The kind of a "C_GCLK_MUX" bit name; false (and `action` untouched) for a name of no kind.
inline bool fabgen3_gclk_mux_action(const std::string& bit_name, FABGEN3_GCLK_MUX_ACTION* action) {
  static const struct {
    const char* name;
    FABGEN3_GCLK_MUX_ACTION action;
  } kBits[] = {
      // clang-format off
      {"RMXCTL",     FABGEN3_GCLK_DYNAMIC_SWITCH},
      {"RPSTAMBLE",  FABGEN3_GCLK_ENABLE_MODE},
      {"RTSTENOUT",  FABGEN3_GCLK_ENOUT_BIT_0},
      {"RPIENOUT",   FABGEN3_GCLK_ENOUT_BIT_1},
      {"RENOUTCTRL", FABGEN3_GCLK_NONE},
      {"RSELDQS",    FABGEN3_GCLK_NONE},
      // clang-format on
  };
  for (const auto& kind : kBits) {
    if (std::strstr(bit_name.c_str(), kind.name) != nullptr) {
      *action = kind.action;
      return true;
    }
  }
  return false;
}

#endif  // FABGEN3_GCLK_MUX_BITS_H
