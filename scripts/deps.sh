#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# Does nothing when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-private-dev qtbase5-dev-tools qttools5-dev-tools libqt5sql5-mysql libmariadb-dev libqt5svg5-dev
  mariadb-server mariadb-client galera-4 rsync
  libsodium-dev libquazip1-qt5-dev
  python3-openpyxl poppler-utils fonts-dejavu-core
  xvfb xauth openbox icewm x11-utils libxcb1-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
