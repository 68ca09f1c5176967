# Sourced by the scripts that fill a disk on purpose: a work folder, removed
# on exit, with a 5 MB file system at $small when the test runs as root and
# tmpfs can be mounted (unmounted on exit).
#   mount_small_disk   true when $small is that file system
work=$(mktemp -d)
small=$work/small
mkdir "$small"
small_disk_cleanup() {
  mountpoint -q "$small" 2>/dev/null && umount "$small"
  rm -rf "$work"
}
trap small_disk_cleanup EXIT
mount_small_disk() {
  [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=5m nolv-small "$small" 2>/dev/null
}
