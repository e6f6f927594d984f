#!/usr/bin/env bash
# A throw-away PostgreSQL server for the tests of the server database.
#
#   bash scripts/pg_cluster.sh COMMAND [ARGS...]
#
# makes a cluster in a temporary folder, starts it on a free port of
# 127.0.0.1, runs COMMAND with FORMULANT_PG_HOST, FORMULANT_PG_PORT and
# FORMULANT_PG_USER set (FORMULANT_PG_USER is a superuser that may create
# and drop databases, with no password: the cluster trusts local connections
# only and lives as long as COMMAND), then stops the server and removes the
# folder. Returns COMMAND's exit status. For the tests of a server that
# goes away under the program, FORMULANT_PG_CTL names a command that runs
# the cluster's pg_ctl with its folder, log and options (as "$FORMULANT_PG_CTL
# stop -m fast", "$FORMULANT_PG_CTL start"; as its owner) and FORMULANT_PG_DATA
# the cluster's folder; a role in the group FORMULANT_PG_PASSWORD_GROUP
# (without login) signs in with its password only. The server never runs as root: as
# root the script uses the system user formulant-pg (made when missing).
# Without the PostgreSQL programs COMMAND runs without the variables, and the
# tests of the server database skip and say why. The server does not flush
# its commits to the disk (a test's data is thrown away); with
# FORMULANT_PG_FSYNC=on it does, as a real server does (for the benchmarks).
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "użycie: $0 POLECENIE [ARGUMENTY...]" >&2
  exit 2
fi

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ] || [ ! -x "$bindir/pg_ctl" ]; then
  echo "pg_cluster: brak programów PostgreSQL (initdb, pg_ctl) - testy serwera bazy zostaną pominięte" >&2
  exec "$@"
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  if ! id -u formulant-pg >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin formulant-pg
  fi
  as_owner=(runuser -u formulant-pg --)
fi

dir=$(mktemp -d /tmp/formulant-pg.XXXXXX)
chmod 700 "$dir"
[ ${#as_owner[@]} -gt 0 ] && chown formulant-pg: "$dir"

stop() {
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT TERM

# A port nobody listens on; the server's own start is the final check.
port=0
for _ in $(seq 50); do
  candidate=$((20000 + RANDOM % 40000))
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
    port=$candidate
    break
  fi
done

"${as_owner[@]}" "$bindir/initdb" -D "$dir/data" -U formulant --auth=trust -E UTF8 --locale=C.UTF-8 \
  >"$dir/initdb.log" 2>&1 || {
  cat "$dir/initdb.log" >&2
  exit 1
}
# The members of one group sign in with a password, everybody else as before.
group=formulant_hasla
{
  echo "host all +$group 127.0.0.1/32 scram-sha-256"
  cat "$dir/data/pg_hba.conf"
} >"$dir/pg_hba.conf"
"${as_owner[@]}" cp "$dir/pg_hba.conf" "$dir/data/pg_hba.conf"

options="-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=${FORMULANT_PG_FSYNC:-off} -c max_connections=60"
{
  echo '#!/usr/bin/env bash'
  printf 'exec'
  printf ' %q' "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o "$options"
  echo ' "$@"'
} >"$dir/pg_ctl"
chmod 755 "$dir/pg_ctl"
"$dir/pg_ctl" start >/dev/null || {
  cat "$dir/server.log" >&2
  exit 1
}
"$bindir/psql" -X -q -h 127.0.0.1 -p "$port" -U formulant -d postgres -c "CREATE ROLE $group NOLOGIN" >/dev/null
echo "pg_cluster: serwer PostgreSQL na 127.0.0.1:$port (folder $dir)" >&2

export FORMULANT_PG_HOST=127.0.0.1 FORMULANT_PG_PORT=$port FORMULANT_PG_USER=formulant
export FORMULANT_PG_CTL=$dir/pg_ctl FORMULANT_PG_DATA=$dir/data FORMULANT_PG_PASSWORD_GROUP=$group
set +e
"$@"
status=$?
set -e
exit $status
