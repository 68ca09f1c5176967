# Sourced by the set-up scripts.
#   install_package_lists NAME...   installs the Debian packages of
#       scripts/debian-packages-NAME.txt (one a line, comments allowed)
#       that are not installed yet, with sudo when not root.
install_package_lists() {
  local here list wanted=() missing=() sudo=""
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  for list in "$@"; do
    mapfile -t -O "${#wanted[@]}" wanted < <(grep -vE '^\s*(#|$)' "$here/scripts/debian-packages-$list.txt")
  done
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "${0##*/}: installing ${missing[*]}" >&2
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}
