# Shared by ./play and ./check: what a Debian 12 machine needs, and how it gets it.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgl1-mesa-dri libegl-mesa0
    libpango1.0-dev libcairo2-dev libfontconfig-dev librsvg2-dev libjpeg-dev libpng-dev zlib1g-dev nlohmann-json3-dev
    fonts-yanone-kaffeesatz fonts-comic-neue fonts-sil-andika fonts-noto-core fonts-noto-cjk
)
check_packages=(libgtest-dev libgmock-dev clang-format xvfb xdotool)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. The build needs the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    fi
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
