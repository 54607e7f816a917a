// Keys of the index caches that number the LAB triples of an interface input's lines in the IO
// "$CRAM" readers' maps (BROMIX, SORVIK, MOLTA). A key is made of what the line is read as (the
// input's PLL, signal and bus bit, its control-block or OCT group, its DPA block and register
// input, the IO cell and input an IO register name reaches), never of the name as written: the
// readers take a name by what it contains, so "LRPLLR6C1CLKEN1_X" is read as the input CLKEN1,
// "DPA_R08C19_IOREG_DPA7" as input 7 of the block at R8C19 and "DHIOREGP0LNIOD3OUT1" as the
// cell input that "RHIOREGP0LNIOD3OUT1" names. Under its spelling such a line would number its
// triple in a fresh cache, whose setting 0 holds another line of the input.
#ifndef FABGEN3_INPUT_CACHE_KEY_H
#define FABGEN3_INPUT_CACHE_KEY_H

#include <initializer_list>
#include <string>

// What a key's numbers are: its first character. A control character, which begins no name
// that a reader keys a cache by as written (those begin with the route's letters), so a key
// never meets such a name in a map they share.
enum FABGEN3_INPUT_CACHE_KIND : char {
  FABGEN3_PLL_INPUT_KEY = 1,      // PLL block type, PLL index, signal id, bus index (-1: none)
  FABGEN3_CB_INPUT_KEY = 2,       // the interface group's type and block type
  FABGEN3_DPA_INPUT_KEY = 3,      // the DPA register input, the instance of its group
  FABGEN3_DPA_IO_CELL_KEY = 4,    // the line's place (x, y) and the name's trailing number
  FABGEN3_OCT_INPUT_KEY = 5,      // the interface group's type
  FABGEN3_IO_CELL_INPUT_KEY = 6,  // the cell's block type and instance, its input's group
};

// `key` made the key of `kind` with `numbers`: the kind, then each number zigzag-coded (-1 is
// small) seven bits to a character, the top bit set on every character but a number's last.
// Numbers below 64 take one character, below 8192 two: a key stays within the string's own
// buffer, so making one per line allocates nothing.
inline const std::string& fabgen3_input_cache_key(std::string& key, FABGEN3_INPUT_CACHE_KIND kind,
                                                  std::initializer_list<long long> numbers) {
  key.assign(1, static_cast<char>(kind));
  for (const long long n : numbers) {
    unsigned long long code =
        n < 0 ? (~static_cast<unsigned long long>(n) << 1) | 1u : static_cast<unsigned long long>(n) << 1;
    for (; code >= 0x80u; code >>= 7) key += static_cast<char>((code & 0x7Fu) | 0x80u);
    key += static_cast<char>(code);
  }
  return key;
}

// The key of the IO cell a DPA line reaches: the line's place and the DPA name's trailing
// number, read whole, however the name is spelt and whichever clock-mux node leads there.
inline const std::string& fabgen3_dpa_io_cell_key(std::string& key, long long x, long long y, long long number) {
  return fabgen3_input_cache_key(key, FABGEN3_DPA_IO_CELL_KEY, {x, y, number});
}

// The caller key of an IO cell line that names the cell's input itself: the cell's handler
// numbers it in that input's own cache (fabgen3_io_cell_cache_key).
inline const std::string FABGEN3_IO_CELL_OWN_CACHE;

// The key of the cache that numbers an IO cell input's first-stage lines. The cells of a
// vertical row share one numbering per input (their groups have one aux and one selection
// mux): the row's `vio_key`. On a horizontal row each cell's input has level-0 settings of its
// own: a line that reaches the cell through another block's node (a DPA input) takes the key
// its reader gives, `caller_key`; one that names the cell's input itself
// (FABGEN3_IO_CELL_OWN_CACHE) takes the input's own, made in `scratch` of the cell's block
// type and instance and the type and index of the input's first group, whichever kind prefix
// ("RHIOREG", "DHIOREG") or pad name ("P0B0L", "CLK0N") the name reached the cell by.
inline const std::string& fabgen3_io_cell_cache_key(std::string& scratch, bool is_vio, const std::string& vio_key,
                                                    const std::string& caller_key, long long block_type,
                                                    long long instance, long long group_type, long long group_index) {
  if (is_vio) return vio_key;
  if (!caller_key.empty()) return caller_key;
  return fabgen3_input_cache_key(scratch, FABGEN3_IO_CELL_INPUT_KEY, {block_type, instance, group_type, group_index});
}

#endif  // FABGEN3_INPUT_CACHE_KEY_H
