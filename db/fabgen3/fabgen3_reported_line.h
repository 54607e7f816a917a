// A reported line never writes over a sound line. Some lines reach a group through a second
// path besides their main one: an interface LEIM or clock-mux line also reaches the CMU test-in
// group of its place, a fast-mux line also ties its test-in LEIM, a clock-buffer LEIM line also
// reaches the CMU test-in LEIM of its LEIM number. Where the line's main path placed nothing and
// the line is reported, the second path writes only where every entry and code it would set is
// unset or holds the line's own value; onto unset entries its write stays, and a line that a
// main path placed, or that nobody reports (a name passed over silently), keeps it.
//
// A line is reported whichever of its handlers reports it: before the second path, or after it
// (a hand-off that reports later). This is the one record of that, for every family's second
// paths: taken when the reader begins the line, before any of its own checks (a faulty LAB
// entry, a tag no record holds), handed to the handlers after it, and asked by each second path
// before it writes, codes, numbers or records anything.
#ifndef FABGEN3_REPORTED_LINE_H
#define FABGEN3_REPORTED_LINE_H

#include <cstddef>

#include "msg_export.h"

class FABGEN3_REPORTED_LINE {
 public:
  // A line whose first handler begins now.
  FABGEN3_REPORTED_LINE() : m_reports_before(MSG_INTERNAL_ERROR::get_report_count()) {}
  // A line that a main path placed: its second paths write as they are.
  static FABGEN3_REPORTED_LINE placed_line() {
    FABGEN3_REPORTED_LINE line;
    line.placed(true);
    return line;
  }

  // A main path set one of the line's bits (when `wrote`).
  void placed(bool wrote) { m_placed = m_placed || wrote; }
  // A handler after the second path is to report the line (when `will`).
  void will_report(bool will) { m_will_report = m_will_report || will; }

  // The record to hand to a handler that begins its own when given none: none while nothing
  // has happened to the line (no report, nothing placed), when the handler's own record is the
  // same and it may reuse the decoding of an earlier line like it; else this one.
  FABGEN3_REPORTED_LINE* if_touched() { return m_placed || reported() ? this : nullptr; }

  // A report since the line began, or one still to come.
  bool reported() const { return m_will_report || MSG_INTERNAL_ERROR::get_report_count() != m_reports_before; }
  // Whether a second path has to weigh its write: nothing placed, and the line reported.
  bool weighs() const { return !m_placed && reported(); }
  // Whether a second path may write: a line it need not weigh, or one none of whose entries
  // `meets_other()` finds holding another line's value.
  template <class MEETS_OTHER>
  bool may_write(MEETS_OTHER meets_other) const {
    return !weighs() || !meets_other();
  }

 private:
  std::size_t m_reports_before;
  bool m_placed = false;
  bool m_will_report = false;
};

#endif  // FABGEN3_REPORTED_LINE_H
