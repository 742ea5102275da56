# Shared by ./play and ./check, which source it from the top of the tree.

# packages_of GROUP...: the packages that packages.txt lists in those groups.
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { is_wanted = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        is_wanted && /^[a-z0-9]/ { print $1 }' packages.txt
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# install_packages GROUP...: installs what is missing on Debian 12; elsewhere says what is needed, and goes on.
install_packages() {
    local package missing=() as_root=()
    if ! is_debian_12; then
        if [ ! -f build/release/build.ninja ]; then
            echo "This is not Debian 12. Install your system's counterparts of these packages:"
            packages_of "$@" | xargs | fold -s -w 100 | sed 's/^/  /'
        fi
        return
    fi

    for package in $(packages_of "$@"); do
        [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
