#!/bin/sh
# help-for-man.sh PROGRAM ARGS...: runs PROGRAM with ARGS and passes its
# output on in the form help2man reads a synopsis in: "Usage:" for the first
# usage line, "  or:" before each further one, wrapped usage lines joined.
# Everything else is left as the program wrote it.
"$@" | awk '
  BEGIN { in_usage = 1 }
  NR == 1 { sub(/^usage:/, "Usage:") }
  in_usage && /^$/ { in_usage = 0 }
  in_usage && NR > 1 && /^        +\[/ { sub(/^ +/, " "); held = held $0; next }
  in_usage && NR > 1 && /^       [a-z]/ { sub(/^ +/, "  or:  ") }
  { if (NR > 1) print held; held = $0 }
  END { if (NR > 0) print held }
'
