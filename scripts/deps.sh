#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
      qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-svg-dev libqt6svg6 libgl-dev
      libjpeg-dev
      nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
      libxkbcommon-dev poppler-utils fonts-dejavu-core fonts-liberation xvfb xauth unrtf
      xdg-utils shared-mime-info dpkg-dev file qt6-translations-l10n)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
