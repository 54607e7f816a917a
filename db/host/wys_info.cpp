// The stand-in host's port tables (db/h/wys_export.h). Ports are looked up by hash: the BVP
// reader asks for port after port of one type until a name matches.
#include <cstring>
#include <memory>
#include <unordered_map>

#include "wys_export.h"

namespace {

unsigned long long port_key(int type, int port) {
  return (static_cast<unsigned long long>(static_cast<unsigned>(type)) << 32) | static_cast<unsigned>(port);
}

// A port's name and its description, which points at the name; held by pointer so that the
// description stays where it is while the table grows.
struct PORT_ENTRY {
  std::string name;
  WYS_PORT_DESC desc{nullptr};
};
using PORT_TABLE = std::unordered_map<unsigned long long, std::unique_ptr<PORT_ENTRY>>;

// Literal indices by atom type, port and name: the two numbers as bytes, then the name.
using LITERAL_TABLE = std::unordered_map<std::string, int>;

struct TABLES {
  PORT_TABLE inputs;
  PORT_TABLE outputs;
  LITERAL_TABLE phys_inputs;
  LITERAL_TABLE phys_outputs;
};

TABLES& tables() {
  static TABLES t;
  return t;
}

void set_port(PORT_TABLE& table, int type, int port, const std::string& name) {
  std::unique_ptr<PORT_ENTRY>& e = table[port_key(type, port)];
  if (!e) e = std::make_unique<PORT_ENTRY>();
  e->name = name;
  e->desc.name = e->name.c_str();
}

const WYS_PORT_DESC* find_port(const PORT_TABLE& table, int type, int port) {
  auto it = table.find(port_key(type, port));
  return it == table.end() ? nullptr : &it->second->desc;
}

std::string literal_key(int atom, int port, const std::string& name) {
  std::string key(2 * sizeof(int), '\0');
  std::memcpy(&key[0], &atom, sizeof(int));
  std::memcpy(&key[sizeof(int)], &port, sizeof(int));
  key += name;
  return key;
}

int find_literal(const LITERAL_TABLE& table, int atom, int port, const std::string& name) {
  auto it = table.find(literal_key(atom, port, name));
  return it == table.end() ? -1 : it->second;
}

}  // namespace

const WYS_PORT_DESC* WYS_INFO::get_input_port(CDB_WYSIWYG_TYPE type, DB_INPUT_PORT_TYPE port, bool flag,
                                              DEV_PHYS_IMPL_ENUM impl) {
  (void)flag, (void)impl;
  return find_port(tables().inputs, type, port);
}

WYS_PORT_DESC WYS_INFO::get_output_port_map_value(CDB_WYSIWYG_TYPE type, DB_OUTPUT_PORT_TYPE port,
                                                  DEV_PHYS_IMPL_ENUM impl) {
  (void)impl;
  const WYS_PORT_DESC* d = find_port(tables().outputs, type, port);
  return d == nullptr ? WYS_PORT_DESC{nullptr} : *d;
}

int WYS_INFO::get_phys_input_literal_index(CDB_ATOM_TYPE atom, DB_INPUT_PORT_TYPE port, std::string name) {
  return find_literal(tables().phys_inputs, atom, port, name);
}

int WYS_INFO::get_phys_output_literal_index(CDB_ATOM_TYPE atom, DB_OUTPUT_PORT_TYPE port, std::string name) {
  return find_literal(tables().phys_outputs, atom, port, name);
}

void WYS_INFO::clear() {
  TABLES& t = tables();
  t.inputs.clear();
  t.outputs.clear();
  t.phys_inputs.clear();
  t.phys_outputs.clear();
}

void WYS_INFO::set_input_port(CDB_WYSIWYG_TYPE type, DB_INPUT_PORT_TYPE port, const std::string& name) {
  set_port(tables().inputs, type, port, name);
}

void WYS_INFO::set_output_port(CDB_WYSIWYG_TYPE type, DB_OUTPUT_PORT_TYPE port, const std::string& name) {
  set_port(tables().outputs, type, port, name);
}

void WYS_INFO::set_phys_input_literal_index(CDB_ATOM_TYPE atom, DB_INPUT_PORT_TYPE port, const std::string& name,
                                            int index) {
  tables().phys_inputs[literal_key(atom, port, name)] = index;
}

void WYS_INFO::set_phys_output_literal_index(CDB_ATOM_TYPE atom, DB_OUTPUT_PORT_TYPE port, const std::string& name,
                                             int index) {
  tables().phys_outputs[literal_key(atom, port, name)] = index;
}
