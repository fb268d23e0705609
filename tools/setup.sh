# Shared by ./play and ./check: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

install_packages() {
    local packages missing=() as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/tools/packages.txt")

    if ! command -v apt-get >/dev/null; then
        [ -f "$root/build/build.ninja" ] ||
            echo "This is not a Debian system. Kerbside needs its equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "That takes root, and there is no sudo here." >&2; exit 1; }
        as_root=(sudo)
    fi
    # The package tools tell of every file they unpack; that is kept out of sight unless something fails.
    local log
    log=$(mktemp)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing failed; the lines above say why." >&2
        exit 1
    fi
    rm -f "$log"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" ${1:+--target "$@"})
}
