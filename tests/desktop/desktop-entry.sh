#!/usr/bin/env bash
# Installs the built program into a test prefix and checks it as a file manager does: the
# shared MIME database knows *.pfr as application/x-kryonvel-project, xdg-mime names our menu
# entry as its default application, and the entry's Exec line, given a project file, starts the
# installed program on that project (its --check-start switch reports what a start would open).
# Arguments: the build folder.
set -euo pipefail
build=$1
for tool in xdg-mime update-mime-database; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (xdg-utils, shared-mime-info)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
cmake --install "$build" --prefix "$root" >"$work/install.log" 2>&1 ||
  { tail -n 20 "$work/install.log"; exit 1; }

# What the package's triggers do on a real system.
update-mime-database "$root/usr/share/mime"
mkdir -p "$work/home/.local/share" "$work/home/.config" "$work/xdg"
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_DIRS=$root/usr/share XDG_CONFIG_DIRS=$work/xdg
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

fail=0
grep -qx 'application/x-kryonvel-project:\*\.pfr' <(cut -d: -f2- "$root/usr/share/mime/globs2") ||
  { echo "the MIME database has no *.pfr glob for application/x-kryonvel-project"; fail=1; }
default=$(xdg-mime query default application/x-kryonvel-project)
[ "$default" = kryonvel.desktop ] ||
  { echo "xdg-mime names '$default' as default application, not kryonvel.desktop"; fail=1; }

# A project of family 2, model SV-7, in a folder with a space.
project="$work/my projects/Kunde A.pfr"
mkdir -p "$(dirname "$project")"
head -c 4352 /dev/zero >"$project"
printf '\x02\x00\x00\x00' | dd of="$project" bs=1 seek=2312 conv=notrunc status=none
printf '\x04SV-7' | dd of="$project" bs=1 seek=2583 conv=notrunc status=none

# The Exec line with its field code (%f, %F, %u, %U) replaced by the file, as a desktop would start it.
entry=$root/usr/share/applications/kryonvel.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a words <<<"$exec_line"
argv=()
for word in "${words[@]}"; do
  case $word in
    %f | %F | %u | %U) argv+=("$project") ;;
    %*) ;;
    *) argv+=("$word") ;;
  esac
done
program=$(PATH=$root/usr/bin command -v "${argv[0]}") ||
  { echo "'${argv[0]}' of the Exec line is not on the installed PATH"; exit 1; }
[ "$(readlink -f "$program")" = "$(readlink -f "$root/opt/kryonvel/kryonvel")" ] ||
  { echo "'${argv[0]}' does not start the installed program"; fail=1; }
report=$(QT_QPA_PLATFORM=offscreen "$program" --check-start "${argv[@]:1}")
expected="project: $project
family: 2
model: SV-7"
[ "$report" = "$expected" ] || { echo "the Exec line opens:"; echo "$report"; fail=1; }
[ "$fail" = 0 ] && echo "desktop entry and project file type: fine"
exit "$fail"
