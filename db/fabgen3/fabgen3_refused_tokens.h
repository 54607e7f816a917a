// Record lines with a token the file could not give: a number that is no number or too large
// (read as 0), or a token past the end of a short line (read as "" or 0). The file reports it,
// and what it reads in its place names no bit. A "$CRAM", "$CFF" or "$DPRIO" line with one
// therefore writes nothing and changes nothing else (no index cache, memo or reader state): the
// die is the die of the file without the line, and the file's report is the line's only one. A
// reader takes the count before it reads the line's tokens and asks it once they are read,
// before it acts on any of them.
#ifndef FABGEN3_REFUSED_TOKENS_H
#define FABGEN3_REFUSED_TOKENS_H

#include "fabgen_rba_file.h"

class FABGEN3_REFUSED_TOKENS {
 public:
  explicit FABGEN3_REFUSED_TOKENS(const FABGEN_RBA_FILE& file)
      : m_file(&file), m_before(file.get_refused_token_count()) {}
  // Whether a token read since the count was taken was refused or missing.
  bool any() const { return m_file->get_refused_token_count() != m_before; }
  // Takes the count afresh, for the next line.
  void restart() { m_before = m_file->get_refused_token_count(); }

 private:
  const FABGEN_RBA_FILE* m_file;
  unsigned m_before;
};

#endif  // FABGEN3_REFUSED_TOKENS_H
