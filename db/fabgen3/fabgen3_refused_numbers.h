// Record lines with a number the file refused. A token read into a number that is no number,
// or too large, is read as 0 and reported by the file; such a 0 names no bit. A "$CRAM",
// "$CFF" or "$DPRIO" line with one therefore writes nothing and changes nothing else (no
// index cache, memo or reader state): the die is the die of the file without the line, and
// the file's report is the line's only one. A reader takes the count before it reads the
// line's tokens and asks it once they are read, before it acts on any of them.
#ifndef FABGEN3_REFUSED_NUMBERS_H
#define FABGEN3_REFUSED_NUMBERS_H

#include "fabgen_rba_file.h"

class FABGEN3_REFUSED_NUMBERS {
 public:
  explicit FABGEN3_REFUSED_NUMBERS(const FABGEN_RBA_FILE& file)
      : m_file(&file), m_before(file.get_bad_number_count()) {}
  // Whether a number read since the count was taken was refused.
  bool any() const { return m_file->get_bad_number_count() != m_before; }
  // Takes the count afresh, for the next line.
  void restart() { m_before = m_file->get_bad_number_count(); }

 private:
  const FABGEN_RBA_FILE* m_file;
  unsigned m_before;
};

#endif  // FABGEN3_REFUSED_NUMBERS_H
