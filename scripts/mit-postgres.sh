#!/usr/bin/env bash
# Runs a command beside a PostgreSQL server of its own, from Debian's
# package: a new cluster (initdb) in a temporary folder, listening on
# 127.0.0.1 only, at a free port, no socket file; stopped and removed when
# the command ends, also when it fails or is interrupted. The command finds
# it through TAD_TEST_POSTGRES ("host=127.0.0.1 port=N user=tad_test
# password=..."), and the server's programs through TAD_TEST_POSTGRES_BIN,
# for tests that stop and start a server of their own. PostgreSQL refuses
# to run as root: run by root, the server runs as the unprivileged user
# nobody (65534), as tests/support/ohnerechte.h does for the tests' children.
#
#   scripts/mit-postgres.sh COMMAND [ARGUMENT ...]
set -euo pipefail
[ $# -gt 0 ] || { echo "Aufruf: $0 BEFEHL [ARGUMENT ...]" >&2; exit 2; }
bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL-Server fehlt (scripts/deps.sh installiert postgresql-15)" >&2
  exit 1
fi
als=()
# nobody must reach the folder: for root in /tmp, not in a TMPDIR of root's own.
if [ "$(id -u)" -eq 0 ]; then
  ordner=$(mktemp -d /tmp/tad-postgres.XXXXXX)
else
  ordner=$(mktemp -d "${TMPDIR:-/tmp}/tad-postgres.XXXXXX")
fi
if [ "$(id -u)" -eq 0 ]; then
  als=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  chown 65534:65534 "$ordner"
fi
chmod 0700 "$ordner"
ende() {
  "${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$ordner"
}
trap ende EXIT
trap 'exit 130' INT TERM
passwort=$(od -An -N18 -tx1 /dev/urandom | tr -d ' \n')
"${als[@]}" sh -c "umask 077; printf '%s\n' '$passwort' > '$ordner/passwort'"
"${als[@]}" "$bin/initdb" -D "$ordner/daten" -U tad_test --pwfile="$ordner/passwort" --auth=scram-sha-256 \
  --no-locale -E UTF8 >"$ordner/initdb.log" 2>&1 || { cat "$ordner/initdb.log" >&2; exit 1; }
rm -f "$ordner/passwort"
# Another run may take a port between our look and the start: try others.
gestartet=
for _ in $(seq 1 20); do
  port=$(( 20000 + RANDOM % 40000 ))
  if "${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -w -t 60 -l "$ordner/server.log" \
       -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" \
       start >/dev/null 2>&1; then
    gestartet=1
    break
  fi
done
if [ -z "$gestartet" ]; then
  echo "PostgreSQL-Server startet nicht:" >&2
  cat "$ordner/server.log" >&2 || true
  exit 1
fi
echo "== PostgreSQL $(basename "$(dirname "$bin")") auf 127.0.0.1:$port"
export TAD_TEST_POSTGRES="host=127.0.0.1 port=$port user=tad_test password=$passwort"
export TAD_TEST_POSTGRES_BIN="$bin"
"$@"
