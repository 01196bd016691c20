# Sourced by the scripts that start MariaDB servers: find_bin NAME... prints the path of the
# first of the programs that exists (on PATH or in the sbin folders), or fails.
find_bin() {
  for b in "$@"; do
    if command -v "$b" >/dev/null 2>&1; then command -v "$b"; return; fi
    for p in /usr/sbin /usr/bin /usr/local/sbin; do
      if [ -x "$p/$b" ]; then echo "$p/$b"; return; fi
    done
  done
  echo "$(basename "$0"): none of $* found; run scripts/setup.sh" >&2
  exit 1
}
