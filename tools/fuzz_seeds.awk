# Cuts RBA files into short seed inputs for a fuzz target (tools/run_fuzz.sh):
#   awk -v out=DIR -v name=NAME -v chunk=BYTES -f tools/fuzz_seeds.awk EXAMPLE.rba FILE.rba
# (FILE.rba may be EXAMPLE.rba again). EXAMPLE.rba gives the family's sections in their order and a body for each. Every section
# of FILE.rba (EXAMPLE.rba itself, or a test fixture holding some sections) is cut into runs
# of whole lines of at most BYTES bytes; each run becomes one seed, DIR/NAME_<k>.rba, holding
# every section in the example's order: the run in its own section, in the others the file's
# body where it has one, else the example's, each only when it is short (at most BYTES
# bytes; a long one stays empty). So every seed is short and its lines reach their reader.
# Comment lines are left out.
FNR == 1 { file++; section = "" }
/^#/ { next }
/^\$/ {
  section = $1
  if (file == 1) order[++sections] = section
  else has[section] = 1
  next
}
section == "" { next }
{
  if (file == 1) example[section] = example[section] $0 "\n"
  else body[section] = body[section] $0 "\n"
}
END {
  n = 0
  for (i = 1; i <= sections; i++) {
    s = order[i]
    if (!has[s]) continue
    runs = split(body[s], lines, "\n")
    run = ""
    for (j = 1; j < runs; j++) {
      if (run != "" && length(run) + length(lines[j]) + 1 > chunk) { emit(s, run); run = "" }
      run = run lines[j] "\n"
    }
    if (run != "") emit(s, run)
  }
}
function emit(s, run,    k, t, text, f) {
  text = ""
  for (k = 1; k <= sections; k++) {
    t = order[k]
    text = text t "\n"
    if (t == s) text = text run
    else if (has[t] && length(body[t]) <= chunk) text = text body[t]
    else if (!has[t] && length(example[t]) <= chunk) text = text example[t]
  }
  f = sprintf("%s/%s_%d.rba", out, name, ++n)
  printf "%s", text > f
  close(f)
}
