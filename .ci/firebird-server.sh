# Starts a Firebird server on 127.0.0.1:3050 for the tests that use one (sourced by .ci/run).
# Exports DZ_FB_SERVER, DZ_FB_SERVER_DIR and DZ_FB_SERVER_PASSWORD; the tests skip the server cases without them.

start_firebird_server() {
  local pw="${DZ_FB_SERVER_PASSWORD:-dztest$$}"
  local dir=/var/lib/dazuziv-fbtest
  if [ "$(id -u)" != 0 ] || [ ! -x /usr/sbin/firebird ]; then
    echo "firebird-server: not root or no server binary; server tests will be skipped"
    return 0
  fi
  mkdir -p "$dir"
  chown firebird:firebird "$dir"
  chmod 0777 "$dir"
  if ! (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
    echo "create or alter user SYSDBA password '$pw';" |
      env -u FIREBIRD_LOCK isql-fb -q -user SYSDBA /var/lib/firebird/3.0/system/security3.fdb
    env -u FIREBIRD_LOCK setpriv --reuid=firebird --regid=firebird --init-groups /usr/sbin/firebird \
      >/tmp/dz-firebird-server.log 2>&1 &
    for _ in $(seq 1 50); do
      (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
      sleep 0.2
    done
    echo "$pw" > "$dir/.password"
    chmod 0600 "$dir/.password"
  elif [ -f "$dir/.password" ]; then
    pw="$(cat "$dir/.password")"
  fi
  export DZ_FB_SERVER=127.0.0.1
  export DZ_FB_SERVER_DIR="$dir"
  export DZ_FB_SERVER_PASSWORD="$pw"
}
