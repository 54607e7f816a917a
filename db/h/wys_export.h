// Cell (wysiwyg) and atom port tables of the host: the names of the input and output ports of
// each cell type by port number, and the physical literal index of a named port of an atom
// type. The stand-in host fills them from the device description ("wys_ports",
// docs/host.md); a device loaded later replaces them.
#ifndef WYS_EXPORT_H
#define WYS_EXPORT_H

#include <string>

#include "dev_export.h"

// Cell types of BVP nodes.
enum CDB_WYSIWYG_TYPE : int { CDB_WYSIWYG_TYPE_NONE = 0 };
// Atom types of IO buffers.
enum CDB_ATOM_TYPE : int { CDB_ATOM_TYPE_NONE = 0 };
// Input ports 0 to 7903; 7904 means no port.
enum DB_INPUT_PORT_TYPE : int { DB_INPUT_PORT_TYPE_NUM = 7904 };
// Output ports 0 to 8815; 8816 means no port.
enum DB_OUTPUT_PORT_TYPE : int { DB_OUTPUT_PORT_TYPE_NUM = 8816 };

// Description of one port of a cell type; its first member is the port's name (null: the
// type has no such port).
struct WYS_PORT_DESC {
  const char* name;
};

class WYS_INFO {
 public:
  // The input port of a cell type: null when the type has no such port. The flag and the
  // physical implementation do not change the stand-in's answer (one table per type).
  static const WYS_PORT_DESC* get_input_port(CDB_WYSIWYG_TYPE type, DB_INPUT_PORT_TYPE port, bool flag = false,
                                             DEV_PHYS_IMPL_ENUM impl = static_cast<DEV_PHYS_IMPL_ENUM>(1));
  // The output port of a cell type, by value: a null name when the type has no such port.
  static WYS_PORT_DESC get_output_port_map_value(CDB_WYSIWYG_TYPE type, DB_OUTPUT_PORT_TYPE port,
                                                 DEV_PHYS_IMPL_ENUM impl = static_cast<DEV_PHYS_IMPL_ENUM>(1));
  // Physical literal index of the named port of an atom type; -1 when there is none.
  static int get_phys_input_literal_index(CDB_ATOM_TYPE atom, DB_INPUT_PORT_TYPE port, std::string name);
  static int get_phys_output_literal_index(CDB_ATOM_TYPE atom, DB_OUTPUT_PORT_TYPE port, std::string name);

  // Host side: the process-wide tables. A name or index set again replaces the earlier one.
  static void clear();
  static void set_input_port(CDB_WYSIWYG_TYPE type, DB_INPUT_PORT_TYPE port, const std::string& name);
  static void set_output_port(CDB_WYSIWYG_TYPE type, DB_OUTPUT_PORT_TYPE port, const std::string& name);
  static void set_phys_input_literal_index(CDB_ATOM_TYPE atom, DB_INPUT_PORT_TYPE port, const std::string& name,
                                           int index);
  static void set_phys_output_literal_index(CDB_ATOM_TYPE atom, DB_OUTPUT_PORT_TYPE port, const std::string& name,
                                            int index);
};

#endif  // WYS_EXPORT_H
