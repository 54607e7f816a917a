#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "fabgen3_die_data.h"
#include "fabgen3_durne_cb.h"
#include "fabgen3_durne_clocks.h"
#include "fabgen3_durne_dll.h"
#include "fabgen3_durne_dqs.h"
#include "fabgen3_durne_io.h"
#include "fabgen3_durne_mac.h"
#include "fabgen3_durne_meab.h"
#include "fabgen3_durne_mlab.h"
#include "fabgen3_durne_mram.h"
#include "fabgen3_durne_oct.h"
#include "fabgen3_durne_pll.h"
#include "fabgen3_durne_serdes_dpa.h"
#include "fabgen3_durne_steps.h"
#include "fabgen3_durne_tsd.h"
#include "fabgen3_owned.h"
#include "fabgen3_rba_frame.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_short_text.h"
#include "gen_export.h"
#include "wys_export.h"

namespace {

using fabgen3_owned::new_record;
using fabgen3_owned::release;

}  // namespace

// ================================================================ construction and teardown

FABGEN3_DURNE_UNIFIED_BUILDER::FABGEN3_DURNE_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  m_int7 = basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7));
  m_int8 = basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS);
  m_die_param_1 = 0;
  m_die_param_2 = 2;
  m_die_param_3 = 0;
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;

  // DURNE loads place, route and then the gid database; a failed load is reported and the
  // builder is completed all the same.
  fabgen3_load_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS, FABGEN3_THIS_FILE);

  // A constructor that throws leaves no destructor to run: give back what was created and
  // loaded so far before the exception goes on.
  try {
    create_owned_objects();
  } catch (...) {
    release_die_data();
    delete_owned_objects();
    throw;
  }
}

void FABGEN3_DURNE_UNIFIED_BUILDER::create_owned_objects() {
  ASMDB_DIRT_INNER* const dirt_inner = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  m_dqs_builder = FABGEN3_NEW(FABGEN3_DURNE_DQS_BUILDER, m_basic_info, m_die_info, m_pad_info, m_dirt);
  m_oct_builder = FABGEN3_NEW(FABGEN3_DURNE_OCT_BUILDER, m_basic_info, m_die_info, m_pad_info, m_dirt);
  m_dll_builder = new_record<FABGEN3_DURNE_DLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_io_builder = FABGEN3_NEW(FABGEN3_DURNE_IO_BUILDER, m_basic_info, m_die_info, m_pad_info, dirt_inner);
  m_meab_builder = new_record<FABGEN3_DURNE_MEAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mram_builder = new_record<FABGEN3_DURNE_MRAM_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_tsd_builder = new_record<FABGEN3_DURNE_TSD_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_cb_builder = new_record<FABGEN3_DURNE_CB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mac_builder = new_record<FABGEN3_DURNE_MAC_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mlab_builder = new_record<FABGEN3_DURNE_MLAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_pll_builder = new_record<FABGEN3_DURNE_PLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_serdes_dpa_builder = new_record<FABGEN3_DURNE_SERDES_DPA_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_clocks_builder = FABGEN3_NEW(FABGEN3_DURNE_CLOCKS_BUILDER, m_basic_info, m_die_info, dirt_inner, this);
}

FABGEN3_DURNE_UNIFIED_BUILDER::~FABGEN3_DURNE_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_DURNE_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS);
}

void FABGEN3_DURNE_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_dqs_builder);
  release(m_oct_builder);
  release(m_dll_builder);
  release(m_io_builder);
  release(m_meab_builder);
  release(m_mram_builder);
  release(m_tsd_builder);
  release(m_cb_builder);
  release(m_mac_builder);
  release(m_clocks_builder);
  release(m_mlab_builder);
  release(m_pll_builder);
  release(m_serdes_dpa_builder);
}

// ================================================================ build phase

ASMDB_DIE* FABGEN3_DURNE_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  (void)basic_info;  // the builder's own basic information serves
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, static_cast<unsigned>(m_die_param_1), false,
                               static_cast<unsigned>(m_die_param_2), 0u, static_cast<unsigned>(m_die_param_3));
  // The die is the caller's only once it is returned: an exception on the way deletes it
  // with everything already added to it.
  try {
    FABGEN3_DURNE_STEP_DESCRIPTIONS d(die, FABGEN3_THIS_FILE);
    // A first pair of descriptions, after the MAC step, that no block builder is handed.
    const int unused[] = {99, 9};
    fabgen3_build_durne_block_groups(*this, die, d, [&d, &unused] { d.add(unused); });
  } catch (...) {
    FABGEN3_DELETE(die);
    throw;
  }
  return m_built_die.built(die);
}

// ================================================================ reading

void FABGEN3_DURNE_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int7, m_int8, m_die_param_2);
  rba_line_parser.read_section_name(file);
  // The version section's name is not compared; each later section is read whether or not
  // the parser stands on its name.
  read_rba_version_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$BLOCKS", FABGEN3_THIS_FILE, __LINE__);
  read_rba_blocks_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CRAM", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cram_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CFF", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cff_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$MAC_DYN", FABGEN3_THIS_FILE, __LINE__);
  read_rba_mac_dyn_section(file, &rba_line_parser, die);
  fabgen3_check_rba_end(file, FABGEN3_THIS_FILE);
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  read_durne_bvp(file, die, m_basic_info, m_die_info);
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading BLOCKs"
       << "\n";
  // The DURNE kinds: no transceiver kinds; the missing descriptions reported where the table
  // says.
  static const FABGEN3_BLOCK_KINDS_READING how = {false, false, true};
  fabgen3_read_durne_block_kinds(file, parser, die, how, FABGEN3_THIS_FILE);
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM" << std::endl;
  const bool any_line = parser->read_rba_cram_prefix(file);
  if (any_line) fabgen3_read_durne_cram_chain(*this, file, parser, die);

  // The line the chain ended on is left over whichever reader stopped there: one that none
  // took, or one that a reader refused (the control block's unknown bit names). A section
  // without a line (its first read met the next section's name, or the "$CRAM" name itself
  // after a failed section check) has none.
  if (any_line && fabgen3_cram_line_left(file, *parser)) {
    CERR << "RBA bit type: " << parser->get_bit_type() << std::endl;
    CERR << "RBA line: " << parser->get_line_number() << std::endl;
    FABGEN3_REPORT("the RBA file has not been completely processed");
  }
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;  // nothing of the section reaches the die
  CERR << "Reading CFF" << std::endl;
  // The one line: a prefix and one token.
  fabgen3_step_over_cff_line(file, parser);
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_rba_mac_dyn_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  (void)parser, (void)die;  // read with >> alone; nothing reaches the die
  CERR << "Reading MAC Dyn";
  // Groups of six tokens: a block name and five values. The sixth token read for a group is
  // the next group's name; every loop also ends at the end of the file.
  std::string_view name;
  file >> name;
  auto skip_group = [&file, &name]() {
    std::string_view value;
    for (int k = 0; k < 5; ++k) file >> value;
    file >> name;
  };
  while (!file.get_end_flag() && name == "DURNE_MEAB") skip_group();
  while (!file.get_end_flag() && name == "DURNE_MRAM") skip_group();
  while (!file.get_end_flag() && name.find("MAC") != std::string_view::npos) skip_group();
}

// ================================================================ the BVP file

namespace {

// One pair of element kind and cell type, and every c-number that selects it ("a-b" is a
// range, both ends included).
struct CNUMBER_ROW {
  int element;
  int wysiwyg;
  const char* numbers;
};

const CNUMBER_ROW BASE_CNUMBERS[] = {
    {27, 72, "80000"},
    {50, 63, "7521"},
    {50, 64, "7541, 75411"},
    {66, 84, "40004, 69100, 69102"},
    {67, 85, "69000"},
    {394, 57, "70001-70002"},
    {511, 49, "3701-3702, 3712, 3731-3732, 3742, 3752, 3755, 3776, 3779, 3788"},
    {511, 94, "44280-44281"},
    {548, 101, "47000-47001"},
    {570, 49, "3717"},
    {589, 116, "99300"},
    {599, 70, "64800, 64810, 64830, 64860, 64870, 64890, 64960, 65800, 65830"},
    {600, 70, "64820, 64840, 64900, 64950, 64990, 65840"},
    {604, 55, "60312, 60332, 63042, 63342"},
    {606, 52, "60324"},
    {607, 55, "60334"},
    {608, 54, "60314"},
    {619, 50, "3775"},
    {625, 102, "46900-46901"},
    {626, 58, "70501-70502"},
    {627, 60, "63051"},
    {628, 61, "63045"},
    {629, 62, "63043"},
    {630, 56, "60161-60169, 63044, 63046, 63052-63053, 63344-63345, 633440, 633450"},
    {632, 69, "60323"},
    {635, 71, "63420"},
    {638, 54, "63346"},
    {676, 99, "66154, 66159, 66164, 66169, 66184, 66189"},
    {690, 47, "5318"},
    {697, 120, "99440-99441"},
    {707, 51, "7551"},
    {730, 68, "60321"},
    {732, 91, "60331"},
    {733, 82, "65281-65282, 65300"},
    {734, 83, "64501-64502"},
    {735, 53, "60325-60326"},
    {736, 79, "3700, 37001-37003"},
    {737, 80, "42001-42005, 42011-42015"},
    {738, 81, "7544"},
    {739, 89, "67140, 67190-67191"},
    {741, 97, "3758, 7842-7843, 37581, 78431"},
    {743, 76, "61710"},
    {745, 77, "63310"},
    {746, 59,
     "63190, 90011, 90013-90016, 90031, 90033-90036, 90041, 90043-90044, 90046, 90061, 90063-90064, 90066, 90071, "
     "90073-90076, 90083, 90085-90086, 90091, 90093-90096, 90101, 90103-90106, 90113, 90115-90116, 90121, 90123-90126, "
     "90131, 90133, 90136, 90151, 90153, 90156, 90161, 90163, 90165-90166, 90181, 90183, 90185-90186, 90191, "
     "90193-90196, 90203, 90205-90206, 90211, 90213-90216, 90221, 90223-90226, 90233, 90235-90236, 90241, 90243-90246"},
    {758, 98, "3720, 3722, 37201-37202"},
    {760, 92, "60313, 60333, 63343"},
    {761, 46, "54070-54072"},
    {775, 48, "3724-3725, 37241"},
    {776, 67, "3729"},
    {777, 104, "3730"},
    {778, 96, "3766"},
    {789, 105, "7556"},
    {790, 119, "69030"},
    {791, 121, "87030"},
    {792, 122, "88030"},
    {793, 124, "99430-99432"},
    {794, 95, "7892, 9921-9922, 99211, 99214-99216, 99221, 99224-99226"},
    {795, 125, "87080"},
    {796, 126, "87090"},
    {803, 112, "99710"},
    {804, 113, "99700, 99721"},
    {805, 114, "99723"},
    {806, 115, "99733"},
    {807, 117, "69070"},
    {808, 118, "69170"},
    {809, 123, "99200"},
};
const CNUMBER_ROW FRINGE_CNUMBERS[] = {
    {50, 64, "7541, 75411"},
    {66, 84, "69100-69101"},
    {67, 85, "69000"},
    {599, 70, "64840"},
    {600, 70, "64800, 64830, 64950, 65800, 65830"},
    {604, 55, "63042, 63342"},
    {627, 60, "63051"},
    {630, 56, "60166-60169, 63046, 63053, 633440, 633450"},
    {634, 66, "60322"},
    {635, 71, "63420"},
    {676, 99, "66154, 66159, 66184, 66189"},
    {697, 120, "99441"},
    {731, 90, "60311"},
    {734, 83, "64501-64502"},
    {735, 53, "60326"},
    {736, 79, "37003"},
    {737, 80, "42002-42004, 42012-42014"},
    {739, 89, "67140, 67190-67191"},
    {741, 97, "3758, 7842-7843"},
    {746, 59,
     "63190, 90014, 90016, 90034, 90036, 90044, 90046, 90064, 90066, 90074, 90076, 90086, 90094, 90096, 90104, 90106, "
     "90116, 90124, 90126, 90136, 90156, 90166, 90186, 90194, 90196, 90206, 90214, 90216, 90224, 90226, 90236, 90244, "
     "90246"},
    {775, 48, "3724-3725"},
    {778, 96, "3766"},
    {792, 122, "88030"},
    {794, 95, "99214, 99216, 99224, 99226"},
    {796, 126, "87090"},
};
// A c-number table, looked up by hash: built once from its rows.
class CNUMBER_TABLE {
 public:
  template <std::size_t N>
  explicit CNUMBER_TABLE(const CNUMBER_ROW (&rows)[N]) : m_pairs(N) {
    for (const CNUMBER_ROW& row : rows) {
      const char* p = row.numbers;
      while (*p != '\0') {
        char* end = nullptr;
        const unsigned long first = std::strtoul(p, &end, 10);
        unsigned long last = first;
        p = end;
        if (*p == '-') last = std::strtoul(p + 1, &end, 10), p = end;
        ++m_ranges;
        for (unsigned long n = first; n <= last; ++n) m_rows.emplace(static_cast<unsigned>(n), &row);
        while (*p == ',' || *p == ' ') ++p;
      }
    }
  }
  const CNUMBER_ROW* find(unsigned cnumber) const {
    auto it = m_rows.find(cnumber);
    return it == m_rows.end() ? nullptr : it->second;
  }
  unsigned pairs() const { return m_pairs; }
  unsigned ranges() const { return m_ranges; }
  unsigned numbers() const { return static_cast<unsigned>(m_rows.size()); }

 private:
  std::unordered_map<unsigned, const CNUMBER_ROW*> m_rows;
  unsigned m_pairs;
  unsigned m_ranges = 0;
};

const CNUMBER_TABLE& cnumber_table(bool fringe) {
  static const CNUMBER_TABLE base(BASE_CNUMBERS);
  static const CNUMBER_TABLE fringe_table(FRINGE_CNUMBERS);
  return fringe ? fringe_table : base;
}

// An unsupported c-number is looked up as element kind 0 with this cell type.
const int UNSUPPORTED_WYSIWYG = 628;
const int BIDIR_CNUMBER = 69030;
const char* const BIDIR_PORTS[] = {"IQTXRXCLKB", "IQTXRXCLKB0", "IQTXRXCLKB1",
                                   "IQTXRXCLKT", "IQTXRXCLKT0", "IQTXRXCLKT1"};

// The atom type of an IO-buffer c-number; 0 for another c-number.
int io_buffer_atom(int cnumber) {
  switch (cnumber) {
    case 99700:
    case 99721:
      return 113;
    case 99710:
      return 112;
    case 99723:
      return 114;
    case 99733:
      return 115;
    default:
      return 0;
  }
}

const char* const CUT_SHORT = "BVP record cut short by the end of the file";

// The port tables are the host's and do not change while a file is read: a port name is
// searched once per cell type and call, then answered from here (-1: no port). The names are
// kept per cell type, so a wire's port is found by its text alone, without building a key.
class PORT_SEARCH {
 public:
  int input(int type, const std::string& name) {
    return find(
        m_inputs, type, name,
        [](int t, int p) -> const char* {
          const WYS_PORT_DESC* d =
              WYS_INFO::get_input_port(static_cast<CDB_WYSIWYG_TYPE>(t), static_cast<DB_INPUT_PORT_TYPE>(p), false,
                                       static_cast<DEV_PHYS_IMPL_ENUM>(1));
          return d == nullptr ? nullptr : d->name;
        },
        DB_INPUT_PORT_TYPE_NUM);
  }
  int output(int type, const std::string& name) {
    return find(
        m_outputs, type, name,
        [](int t, int p) -> const char* {
          return WYS_INFO::get_output_port_map_value(static_cast<CDB_WYSIWYG_TYPE>(t),
                                                     static_cast<DB_OUTPUT_PORT_TYPE>(p),
                                                     static_cast<DEV_PHYS_IMPL_ENUM>(1))
              .name;
        },
        DB_OUTPUT_PORT_TYPE_NUM);
  }

 private:
  using NAMES = std::unordered_map<std::string, int>;
  // The names of one end's ports, by cell type; the last type asked is kept at hand (a run
  // of wires often ends on one kind of cell).
  struct CACHE {
    std::unordered_map<int, NAMES> by_type;
    int last_type = 0;
    NAMES* last = nullptr;
    // The last name asked of that type and its answer: a cell's wires often name one port
    // after another of the same kind.
    std::string last_name;
    int last_port = -1;
    bool last_name_known = false;
  };
  template <class NAME_OF>
  int find(CACHE& cache, int type, const std::string& name, NAME_OF name_of, int count) {
    if (cache.last == nullptr || cache.last_type != type) {
      cache.last = &cache.by_type[type];  // elements of an unordered_map stay where they are
      cache.last_type = type;
      cache.last_name_known = false;
    } else if (cache.last_name_known && fabgen3_same_text(name, cache.last_name)) {
      return cache.last_port;
    }
    NAMES& names = *cache.last;
    auto it = names.find(name);
    int found = -1;
    if (it != names.end()) {
      found = it->second;
    } else {
      for (int p = 0; p < count && found < 0; ++p) {
        const char* port = name_of(type, p);
        if (port != nullptr && name == port) found = p;  // the lowest number wins
      }
      names.emplace(name, found);
    }
    cache.last_name = name;
    cache.last_port = found;
    cache.last_name_known = true;
    return found;
  }
  CACHE m_inputs, m_outputs;
};

// The physical literal port of an IO-buffer end: its port type (from its name) and literal
// index (see literal_index below), kept per atom type, port index and name, which decide
// them; the host's literal tables do not change while a file is read.
class LITERAL_SEARCH {
 public:
  struct ANSWER {
    int type;
    int index;
  };
  // `ask(type, name)`: the host's literal index of the name, -1 for none.
  template <class TYPE_OF, class ASK>
  ANSWER find(int atom, unsigned port_index, const std::string& port, TYPE_OF type_of, ASK ask) {
    m_key.assign(reinterpret_cast<const char*>(&atom), sizeof(atom));
    m_key.append(reinterpret_cast<const char*>(&port_index), sizeof(port_index));
    m_key += port;
    auto it = m_answers.find(m_key);
    if (it != m_answers.end()) return it->second;
    const int type = type_of(port);
    const ANSWER answer{type,
                        literal_index(port, port_index, [&](const std::string& name) { return ask(type, name); })};
    m_answers.emplace(m_key, answer);
    return answer;
  }

 private:
  // The literal index of the name, asked again with the port index appended to the name when
  // the name alone has none; -1 when neither has one.
  template <class ASK>
  static int literal_index(const std::string& port, unsigned index, ASK ask) {
    int idx = ask(port);
    if (idx == -1) {
      // The name as a C string (up to a NUL byte) and the index, as "%s%d" formats them.
      std::string suffixed(port.c_str());
      suffixed += std::to_string(static_cast<int>(index));
      idx = ask(suffixed);
    }
    return idx;
  }
  std::unordered_map<std::string, ANSWER> m_answers;
  std::string m_key;
};

bool has_dollar(const std::string& token) { return token.find('$') != std::string::npos; }

// Node id -> cell type, of both node sections (a later node of an id wins), asked twice per
// wire: open addressing, linear probing, at most half full, no division and no node per id.
class NODE_TYPES {
 public:
  void set(unsigned id, int type) {
    if (2 * (m_count + 1) > m_slots.size()) grow();
    SLOT& slot = m_slots[slot_of(m_slots, id)];
    if (slot.key == 0) ++m_count;
    slot.key = key_of(id);
    slot.type = type;
  }
  // Null when no node has the id.
  const int* find(unsigned id) const {
    if (m_slots.empty()) return nullptr;
    const SLOT& slot = m_slots[slot_of(m_slots, id)];
    return slot.key == 0 ? nullptr : &slot.type;
  }

 private:
  struct SLOT {
    std::uint64_t key;  // the id + 1; 0: empty
    int type;
  };
  static std::uint64_t key_of(unsigned id) { return static_cast<std::uint64_t>(id) + 1; }
  // The id's slot, or the empty one where it would go.
  static std::size_t slot_of(const std::vector<SLOT>& slots, unsigned id) {
    const std::size_t mask = slots.size() - 1;
    const std::uint64_t key = key_of(id);
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots[i].key != 0 && slots[i].key != key) i = (i + 1) & mask;
    return i;
  }
  void grow() {
    std::vector<SLOT> old(m_slots.empty() ? 64 : 2 * m_slots.size(), SLOT{0, 0});
    old.swap(m_slots);
    for (const SLOT& slot : old)
      if (slot.key != 0) m_slots[slot_of(m_slots, static_cast<unsigned>(slot.key - 1))] = slot;
  }
  std::vector<SLOT> m_slots;
  std::size_t m_count = 0;
};

// The c-number of a wire end's node name (the number its name ends in). A node's wires often
// come together, so the last name's answer is kept.
class CNUMBER_OF_NAME {
 public:
  int operator()(const MEM_COMPACT_STRING& name) {
    const std::string_view text = name;
    if (!m_known || !fabgen3_same_text(text, m_name)) {
      m_name.assign(text.data(), text.size());
      m_cnumber = fabgen_get_index_from_string_at_end(name.c_str());
      m_known = true;
    }
    return m_cnumber;
  }

 private:
  std::string m_name;
  int m_cnumber = 0;
  bool m_known = false;
};

// The node records of one section, up to the first token that contains "$" (or the end).
void read_bvp_nodes(FABGEN_RBA_FILE& file, std::string& token, bool fringe, MEM_DEQUE<ASMDB_VX_NODE_DATA>& list,
                    NODE_TYPES& node_types, const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info) {
  const CNUMBER_TABLE& table = cnumber_table(fringe);
  DEV_LOCATION location;
  ASMDB_VX_NODE_DATA node;
  while (!file.get_end_flag() && !has_dollar(token)) {
    const int cnumber = fabgen_get_index_from_string_at_end(token);
    const FABGEN3_REFUSED_TOKENS refused(file);
    unsigned id = 0, x = 0, y = 0, z = 0;
    file >> id >> x >> y >> z;
    if (file.get_end_flag()) {
      FABGEN3_REPORT(CUT_SHORT);
      break;
    }
    // A field that is no number was reported by the file; no node is made of its 0.
    if (!refused.any()) {
      int element = 0, wysiwyg = UNSUPPORTED_WYSIWYG;
      if (const CNUMBER_ROW* row = table.find(static_cast<unsigned>(cnumber))) {
        element = row->element;
        wysiwyg = row->wysiwyg;
      } else {
        std::string text;
        stl_sprintf(text, "Unsupported c-number %d", cnumber);
        FABGEN3_REPORT(text);
      }
      location[DEV_LOCATION_X] = static_cast<int>(x);
      location[DEV_LOCATION_Y] = static_cast<int>(y);
      location[DEV_LOCATION_Z] = static_cast<int>(z);
      // An element kind the device does not describe has no gid anywhere.
      const DEV_ELEMENT_DESC* desc =
          basic_info == nullptr ? nullptr : basic_info->get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(element));
      const unsigned gid = die_info == nullptr ? DEV_ILLEGAL_GLOBAL_ID : die_info->get_gid_at_location(location, desc);
      FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
      node_types.set(id, wysiwyg);
      node.node_name.assign(token.data(), token.size());
      node.node_id = id;
      node.node_gid = gid;
      list.push_back(std::move(node));
    }
    file >> token;
  }
}

}  // namespace

void FABGEN3_DURNE_UNIFIED_BUILDER::rename_bidir_port(std::string* name, bool input) {
  for (const char* port : BIDIR_PORTS)
    if (gen_strcmp(name->c_str(), port) == 0) {
      // The name as a C string (up to a NUL byte) and the suffix; appended, as formatting
      // the two costs as much as the rest of the wire.
      name->resize(std::strlen(name->c_str()));
      name->append(input ? "_IN" : "_OUT");
      return;
    }
}

void FABGEN3_DURNE_UNIFIED_BUILDER::read_durne_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die,
                                                   const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info) {
  NODE_TYPES node_types;
  std::string token;
  file >> token;
  if (token == "$BASE_NODES") {
    file >> token;
    read_bvp_nodes(file, token, false, die->base_nodes, node_types, basic_info, die_info);
  }
  if (token == "$FRINGE_NODES") {
    file >> token;
    read_bvp_nodes(file, token, true, die->fringe_nodes, node_types, basic_info, die_info);
  }
  if (token == "$WIRES") {
    PORT_SEARCH search;
    // Apart for the two ends: an input and an output may share a name, not an answer.
    LITERAL_SEARCH input_literals, output_literals;
    std::string dst_port, src_port;  // working copies: a suffix may be appended
    // The node names are read in place and copied into the wire before the next read.
    std::string_view name;
    CNUMBER_OF_NAME dst_cnumber_of, src_cnumber_of;
    file >> name;
    while (!file.get_end_flag() && name.find('$') == std::string_view::npos) {
      ASMDB_VX_WIRE_DATA wire;
      wire.dst_node_name = name;
      const FABGEN3_REFUSED_TOKENS refused(file);
      unsigned dst_index = 0, src_index = 0;
      file >> wire.dst_node_id >> dst_port >> dst_index >> name;
      wire.src_node_name = name;
      file >> wire.src_node_id >> src_port >> src_index;
      if (file.get_end_flag()) {
        FABGEN3_REPORT(CUT_SHORT);
        break;
      }
      wire.dst_port_index = static_cast<std::uint16_t>(dst_index);
      wire.src_port_index = static_cast<std::uint16_t>(src_index);
      const std::string_view source(src_port);
      const bool source_is_vss = source == "VSS";
      const bool source_is_vcc = source == "VCC" || source == "VCCL";
      const int* const dst_type = node_types.find(wire.dst_node_id);
      const int* const src_type = node_types.find(wire.src_node_id);
      const bool missing_node = dst_type == nullptr || src_type == nullptr;
      // A field that is no number was reported by the file; no wire is made of its 0.
      if (refused.any()) {
      } else if (missing_node && !source_is_vss && !source_is_vcc) {
        FABGEN3_REPORT("!missing_node || source_is_vss || source_is_vcc");
      } else {
        // The destination end.
        const char* const dst_name = wire.dst_node_name.c_str();
        const int dst_cnumber = dst_cnumber_of(wire.dst_node_name);
        if (const int atom = io_buffer_atom(dst_cnumber)) {
          const LITERAL_SEARCH::ANSWER found = input_literals.find(
              atom, wire.dst_port_index, dst_port,
              [](const std::string& port) { return port.find("BUF_IN") != std::string::npos ? 3027 : 3032; },
              [atom](int type, const std::string& port) {
                return WYS_INFO::get_phys_input_literal_index(static_cast<CDB_ATOM_TYPE>(atom),
                                                              static_cast<DB_INPUT_PORT_TYPE>(type), port);
              });
          wire.dst_port_type = static_cast<DB_INPUT_PORT_TYPE>(found.type);
          FABGEN3_CHECK(found.index != -1, "Physical input port index should not be -1");
          wire.dst_port_index = static_cast<std::uint16_t>(found.index);
        } else {
          if (dst_cnumber == BIDIR_CNUMBER) rename_bidir_port(&dst_port, true);
          // A destination missing from the map (its source a constant) has no type to search.
          const int port = dst_type == nullptr ? -1 : search.input(*dst_type, dst_port);
          if (port >= 0) {
            wire.dst_port_type = static_cast<DB_INPUT_PORT_TYPE>(port);
          } else {
            std::cout << "ERROR: last dest BVP line: " << dst_name << ' ' << wire.dst_node_id << ' ' << dst_port << ' '
                      << wire.dst_port_index << std::endl;
            FABGEN3_REPORT("found_dest_port");
          }
        }
        // The source end.
        if (source_is_vss || source_is_vcc) {
          wire.src_port_type = DB_OUTPUT_PORT_TYPE_NUM;
          wire.src_port_index = source_is_vss ? 1 : 2;
        } else {
          const char* const src_name = wire.src_node_name.c_str();
          const int cnumber = src_cnumber_of(wire.src_node_name);
          if (const int atom = io_buffer_atom(cnumber)) {
            const LITERAL_SEARCH::ANSWER found = output_literals.find(
                atom, wire.src_port_index, src_port,
                [](const std::string& port) { return port.find("BUF_OUT") != std::string::npos ? 4161 : 4155; },
                [atom](int type, const std::string& port) {
                  return WYS_INFO::get_phys_output_literal_index(static_cast<CDB_ATOM_TYPE>(atom),
                                                                 static_cast<DB_OUTPUT_PORT_TYPE>(type), port);
                });
            wire.src_port_type = static_cast<DB_OUTPUT_PORT_TYPE>(found.type);
            FABGEN3_CHECK(found.index != -1, "Physical output port index should not be -1");
            wire.src_port_index = static_cast<std::uint16_t>(found.index);
          } else {
            if (cnumber == BIDIR_CNUMBER) rename_bidir_port(&src_port, false);
            const int port = search.output(*src_type, src_port);
            if (port >= 0) {
              wire.src_port_type = static_cast<DB_OUTPUT_PORT_TYPE>(port);
            } else {
              std::cout << "ERROR: Last source BVP line: " << src_name << ' ' << wire.src_node_id << ' ' << src_port
                        << ' ' << wire.src_port_index << std::endl;
              FABGEN3_REPORT("found_source_port");
            }
          }
        }
        die->wires.push_back(std::move(wire));
      }
      file >> name;
    }
  }
  // The file sets its end flag on the read past its last token: one more read tells whether
  // a token is left after the last section.
  if (!file.get_end_flag()) file >> token;
  FABGEN3_CHECK(file.get_end_flag(), "BVP processing error");
}

// Queries of the c-number tables (tests).
bool fabgen3_durne_bvp_cnumber(bool fringe, unsigned cnumber, int& element, int& wysiwyg) {
  const CNUMBER_ROW* row = cnumber_table(fringe).find(cnumber);
  if (row == nullptr) return false;
  element = row->element;
  wysiwyg = row->wysiwyg;
  return true;
}

void fabgen3_durne_bvp_table_size(bool fringe, unsigned& pairs, unsigned& ranges, unsigned& numbers) {
  const CNUMBER_TABLE& t = cnumber_table(fringe);
  pairs = t.pairs();
  ranges = t.ranges();
  numbers = t.numbers();
}
