#!/usr/bin/env bash
# Starts Dazuziv Ezirozired on this machine: installs what the build needs when it is missing
# (as root), builds the program, lays out the installation root (default ./run, or
# $DAZUZIV_ROOT) with EXEC/ and Endereco.ini, creates the embedded database when it is
# absent, and launches the program. Running it again reuses what exists.
set -euo pipefail
REPO="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${DZ_BUILD_DIR:-$REPO/build}"
ROOT="${DAZUZIV_ROOT:-$REPO/run}"

# Packages: the same list the CI installs.
mapfile -t PACKAGES < <(sed -n '/^PACKAGES=(/,/^)/{/^PACKAGES=(/d;/^)/d;p}' "$REPO/.ci/run" | tr -s ' ' '\n' | sed '/^$/d')
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" != 0 ]; then
    echo "Faltam pacotes; instale-os como root:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update
  apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

# Build (incremental when the build folder already exists).
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$BUILD" -j"$(nproc)" --target dazuziv dazuziv-criabanco

# The installation root: the program lives in its folder EXEC.
mkdir -p "$ROOT/EXEC" "$ROOT/Dados"
if ! cmp -s "$BUILD/EXEC/dazuziv" "$ROOT/EXEC/dazuziv"; then
  install -m 0755 "$BUILD/EXEC/dazuziv" "$ROOT/EXEC/dazuziv"
fi
INI="$ROOT/EXEC/Endereco.ini"
if [ ! -f "$INI" ]; then
  printf '[BD]\r\nCAMINHO=%s\r\n[MenuPrincipal]\r\nAbrirVururidavo=0\r\n' "$ROOT/Dados/DAZUZIV.FDB" > "$INI"
fi

# A user other than root cannot share the engine's lock folder with root: use one of its own.
if [ -z "${FIREBIRD_LOCK:-}" ] && [ -e /tmp/firebird ] && [ ! -w /tmp/firebird ]; then
  export FIREBIRD_LOCK="$ROOT/.firebird-lock"
  mkdir -p "$FIREBIRD_LOCK"
fi

# The embedded database named by [BD] CAMINHO, created empty when absent ("host:path" names a server).
DB="$(tr -d '\r' < "$INI" | awk -F= '
  /^[[:space:]]*\[/ { section = toupper($0); gsub(/[][[:space:]]/, "", section); next }
  section == "BD" && toupper($1) ~ /^[[:space:]]*CAMINHO[[:space:]]*$/ { sub(/^[^=]*=[[:space:]]*/, ""); print; exit }')"
if [ -n "$DB" ] && [[ "$DB" != *:* ]] && [ ! -f "$DB" ]; then
  mkdir -p "$(dirname "$DB")"
  "$BUILD/bin/dazuziv-criabanco" "$DB"
  # The administrator ZENTRAVOLO (user 1) is created by the program's first start with this
  # password; no password is built in. Unattended installs set DAZUZIV_SENHA_ADMIN themselves.
  if [ -z "${DAZUZIV_SENHA_ADMIN:-}" ] && [ -t 0 ]; then
    while :; do
      read -r -s -p "Senha do administrador ZENTRAVOLO (6 a 10 caracteres): " senha; echo
      read -r -s -p "Confirme a senha: " confirma; echo
      senha="${senha^^}"; confirma="${confirma^^}"
      if [ "$senha" != "$confirma" ]; then echo "As senhas digitadas não conferem." >&2; continue; fi
      if [ "${#senha}" -lt 6 ] || [ "${#senha}" -gt 10 ]; then
        echo "A senha do administrador deve ter de 6 a 10 caracteres." >&2; continue
      fi
      break
    done
    export DAZUZIV_SENHA_ADMIN="$senha"
    unset senha confirma
  fi
fi

exec "$ROOT/EXEC/dazuziv"
