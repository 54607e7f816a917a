// The device as the stand-in host holds it: basic information, die information, pads and
// the root of the information tree, loaded from a JSON device description (docs/host.md).
#ifndef FABGEN_DEVICE_H
#define FABGEN_DEVICE_H

#include <string>

#include "asmdb_export.h"
#include "dev_export.h"

class FABGEN_DEVICE {
 public:
  FABGEN_DEVICE();
  ~FABGEN_DEVICE();
  FABGEN_DEVICE(const FABGEN_DEVICE&) = delete;
  FABGEN_DEVICE& operator=(const FABGEN_DEVICE&) = delete;

  DEV_BASIC_INFO basic_info;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pad_info;
  ASMDB_DIRT_INNER* dirt;  // root of the information tree (type from "dirt", else 0); owned
};

// Loads a device description into an empty device. On a fault answers false with
// error = "FILE: JSON-PATH: what was expected" and leaves the device as it was given.
// A successful load also sets the process-wide parts: configuration switches
// ("config"), base devices ("base_devices") and routing lines per kind ("lablines"),
// each reset to its defaults first.
bool fabgen_load_device_file(const std::string& path, FABGEN_DEVICE& device, std::string& error);
bool fabgen_load_device_text(const std::string& text, const std::string& name, FABGEN_DEVICE& device,
                             std::string& error);

#endif  // FABGEN_DEVICE_H
