# Cuts RBA files into short seed inputs for a fuzz target (tools/run_fuzz.sh):
#   awk -v out=DIR -v name=NAME -v chunk=BYTES -f tools/fuzz_seeds.awk EXAMPLE.rba [FILE.rba...]
# EXAMPLE.rba gives the family's sections in their order and a body for each. Every section
# of each file (the example, then test fixtures holding some sections) is cut into runs of
# whole lines of at most BYTES bytes; a run becomes a seed, DIR/NAME<f>_<k>.rba (f: the
# file's number), holding every section in the example's order: the run in its own section,
# in the others the file's body where it has one, else the example's, each only when it is
# short (at most BYTES bytes; a long one stays empty). So every seed is short and its lines
# reach their reader.
# Only a run that brings a line of a new kind becomes a seed: a line's kind is its section
# and the line with every number written as "#" ("IH_LEIM_3 0 1 LAB2" and "IH_LEIM_12 4 0
# LAB0" are one kind). A large example repeats a few kinds thousands of times; the seeds
# still hold every kind of every file, and their number is bounded by the kinds, not by the
# files' size. Comment lines are left out.
FNR == 1 {
  if (file > 0) cut()
  file++
  section = ""
  split("", has)
  split("", count)
  split("", bytes)
}
/^#/ { next }
/^\$/ {
  section = $1
  if (file == 1) order[++sections] = section
  has[section] = 1
  next
}
section == "" { next }
{
  line[section, ++count[section]] = $0
  bytes[section] += length($0) + 1
}
END { if (file > 0) cut() }

# The text of a section's lines [first, last] of the file being cut.
function text_of(s, first, last,    j, t) {
  t = ""
  for (j = first; j <= last; j++) t = t line[s, j] "\n"
  return t
}

# Cuts the file just read.
function cut(    i, s, t, j, k, size, first, fresh, frame) {
  # What each other section holds in this file's seeds.
  for (i = 1; i <= sections; i++) {
    t = order[i]
    if (file == 1) example[t] = bytes[t] <= chunk ? text_of(t, 1, count[t]) : ""
    if (!has[t]) frame[t] = example[t]
    else frame[t] = bytes[t] <= chunk ? text_of(t, 1, count[t]) : ""
  }
  n = 0
  for (i = 1; i <= sections; i++) {
    s = order[i]
    if (!has[s]) continue
    first = 1
    size = 0
    fresh = 0
    for (j = 1; j <= count[s]; j++) {
      if (j > first && size + length(line[s, j]) + 1 > chunk) {
        if (fresh) emit(s, first, j - 1, frame)
        first = j
        size = 0
        fresh = 0
      }
      size += length(line[s, j]) + 1
      k = line[s, j]
      gsub(/[0-9]+/, "#", k)
      gsub(/[ \t]+/, " ", k)
      k = s SUBSEP k
      if (!(k in seen)) {
        seen[k] = 1
        fresh = 1
      }
    }
    if (fresh) emit(s, first, count[s], frame)
  }
  for (i = 1; i <= sections; i++) {
    t = order[i]
    for (j = 1; j <= count[t]; j++) delete line[t, j]
  }
}

function emit(s, first, last, frame,    k, t, text, f) {
  text = ""
  for (k = 1; k <= sections; k++) {
    t = order[k]
    text = text t "\n" (t == s ? text_of(s, first, last) : frame[t])
  }
  f = sprintf("%s/%s%d_%d.rba", out, name, file, ++n)
  printf "%s", text > f
  close(f)
}
