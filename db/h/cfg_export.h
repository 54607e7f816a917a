// Configuration switches of the host (from the device description's "config").
#ifndef CFG_EXPORT_H
#define CFG_EXPORT_H

bool cfg_is_on(const char* name, bool default_value);

// Host side.
void cfg_set(const char* name, bool value);
void cfg_clear_all();

#endif  // CFG_EXPORT_H
